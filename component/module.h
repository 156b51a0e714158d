#pragma once
// The component's module state: one copy for the loaded component, shared by
// every instance of the class and by the dialogs of the other subsystems. Each
// procedure that needs it is handed the Module; nothing here is global, so a
// test starts from a clean component by making a new Module.
#include <memory>
#include <vector>

#include "word/model/text.h"

#include "component/host_services.h"

namespace word {
class Application;
}

namespace component {

class Module {
 public:
  // word: the word processor the component is loaded into. Its global object
  // serves at once; the application object by member name only after start-up
  // has attached it.
  explicit Module(word::Application& word);
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  // The running word processor, attached at start-up. Raises 91 (object not
  // set) while unattached, as a call through an unset reference would.
  word::Application& gWordApp();
  bool WordAppAttached() const { return wordApp_ != nullptr; }
  void AttachWordApp();   // as start-up's attach to the running application
  void ReleaseWordApp();  // at exit, after the word processor was told to quit

  // The word processor's global object: ActiveDocument, Selection, System,
  // Options, CommandBars and the like, available from the first use.
  word::Application& gWordGlobal() { return word_; }

  // What only the host can do for the dialogs of the other subsystems. Raises
  // 91 (object not set) while the host has not attached its services.
  HostServices& Host();
  void AttachHost(std::unique_ptr<HostServices> services) { host_ = std::move(services); }

  // --- folders and start-up ---
  word::Text gInstallPath;  // without a trailing separator
  bool gInstallPathSet = false;
  word::Text gStandardsFolder;
  word::Text gUserDocFolder;
  int gStartChoice = 0;  // 0 nothing, 1 new standard, 4 open an existing one
  bool gNotWord97 = false;
  bool gIsOwnDocument = false;
  bool gIsNewFormat = false;
  bool gFirstPrintPending = false;
  // Every bar start-up hid, so that exit shows them all again.
  std::vector<word::Text> gHiddenBarNames;

  // --- installation settings (see installation_settings.h) ---
  // The passwords are secrets: nothing in the system logs or shows them.
  word::Text gDocumentOpenPassword;
  word::Text gDocumentWritePassword;
  word::Text gEnterpriseName;
  word::Text gEnterpriseCode;
  // Why the settings could not be read, when they could not: the passwords
  // are then unknown, and a save that may have had them is refused.
  word::Text gSettingsFault;

 private:
  word::Application& word_;
  word::Application* wordApp_ = nullptr;
  std::unique_ptr<HostServices> host_;
};

}  // namespace component
