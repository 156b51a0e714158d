#pragma once
// What the dialogs of the subsystems need from the host and only the host can
// do: its command bar and its view options. The host attaches its services to
// the module; the subsystems below it reach them through the module.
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

 protected:
  HostServices() = default;
  HostServices(const HostServices&) = default;
  HostServices& operator=(const HostServices&) = default;
};

}  // namespace component
