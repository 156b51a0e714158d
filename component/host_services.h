#pragma once
// What the dialogs of the subsystems need from the host and only the host can
// do: its command bar, its view options and the states of the bar's items. The host attaches its services to
// the module; the subsystems below it reach them through the module.
#include "word/model/text.h"

namespace word {
class Document;
}

namespace component {

class HostServices {
 public:
  virtual ~HostServices() = default;
  // The component's command bar for the document.
  virtual void BuildCommandBar(word::Document& doc) = 0;
  // The view options the component keeps for its documents, on the active window.
  virtual void ApplyDocumentViewOptions() = 0;
  // The enabled state of the item tagged `tag` in 插入 ▸ pageWord of the active
  // document's bar, and for the contents page's insert item its caption.
  virtual void SetInsertItemState(const word::Text& pageWord, const word::Text& tag, bool enabled,
                                  const word::Text& caption) = 0;
  // The enabled state of the end-line item of 其它样式.
  virtual void SetLastLineItemEnabled(bool enabled) = 0;

 protected:
  HostServices() = default;
  HostServices(const HostServices&) = default;
  HostServices& operator=(const HostServices&) = default;
};

}  // namespace component
