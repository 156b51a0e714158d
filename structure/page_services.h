#pragma once
// What the dialogs of the optional pages take from the component above them:
// its module state, for the busy bracket, the page numbering and the end line,
// and the setter of the 插入 popup's item states. The component attaches them
// before it shows a dialog.
#include <functional>

#include "word/model/text.h"

namespace component {
class Module;
}

namespace structure {

// (page word, tag, enabled, caption): the item of 插入 ▸ page word tagged `tag`;
// the caption is set for 目次1 only.
using ItemStateSetter =
    std::function<void(const word::Text& pageWord, const word::Text& tag, bool enabled, const word::Text& caption)>;

struct PageServices {
  component::Module* module = nullptr;
  ItemStateSetter setInsertItemState;
};

// The module of attached services; raises 91 (object not set) when none is.
component::Module& ModuleOf(const PageServices& services);

}  // namespace structure
