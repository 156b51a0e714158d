#pragma once
// The platform's user interface and services, without any window: dialogs are
// models of their controls, shown modally through a host that a script or a test
// drives; message boxes are answered and recorded by that host. Everything here
// belongs to one Application, so a test starts from a clean platform.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "word/model/shell_hooks.h"
#include "word/shell/commandbars.h"
#include "word/model/text.h"

namespace word {

class Application;
class DialogHost;
class Forms;
class AddIns;
class ComponentRegistry;
class Dialogs;
class Assistant;
class System;
class Folders;
class HelpViewer;
class Options;
class Window;

// The title of message boxes when none is given.
inline constexpr char16_t kDefaultTitle[] = u"Tesmara";
// The version the word processor reports unless configured otherwise.
inline constexpr char16_t kDefaultVersion[] = u"9.0";

// One print job, as the printer would have received it.
struct PrintJob {
  Text document;
  int copies = 1;
  bool duplex = false;
  Text pages;  // "" for the whole document
};

class Platform : public ShellHooks {
 public:
  explicit Platform(Application& app);
  ~Platform() override;
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // The running application (what attaching to it by class gives).
  Application& App() { return app_; }

  // --- user interface
  // Plays the user: answers forms, message boxes, built-in dialogs, balloons.
  DialogHost& Host() { return *host_; }
  // The one instance of each dialog class.
  class Forms& Forms() { return *forms_; }
  // A message box (see mb:: for styles); returns 1 OK, 2 Cancel, 6 Yes, 7 No.
  int MsgBox(const Text& prompt, int buttons = 0, const Text& title = kDefaultTitle);
  class CommandBars& CommandBars() { return *bars_; }
  class Dialogs& Dialogs() { return *dialogs_; }
  class Assistant& Assistant() { return *assistant_; }

  // --- templates, macros and the component
  class AddIns& AddIns() { return *addIns_; }
  ComponentRegistry& Registry() { return *registry_; }
  // Runs a macro of the loaded templates by name (command bars use this).
  void RunMacro(TextView name);

  // --- services
  class System& System() { return *system_; }
  class Folders& Folders() { return *folders_; }
  class HelpViewer& HelpViewer() { return *help_; }
  class Options& Options() { return *options_; }
  // The window of a document, made on first use; gone with RemoveDocument.
  Window& WindowOf(DocumentKey doc);
  // A document closed: its window and its command bars go.
  void RemoveDocument(DocumentKey doc) override;
  void TextBoxAdded() override;
  BorderData DefaultBorder() const override;
  void Notice(const Text& message) override;

  const Text& Version() const { return version_; }
  void SetVersion(Text v) { version_ = std::move(v); }
  bool ScreenUpdating() const { return screenUpdating_; }
  void SetScreenUpdating(bool on) { screenUpdating_ = on; }
  void ScreenRefresh() { ++refreshes_; }
  int Refreshes() const { return refreshes_; }
  // Lets pending window events run; there are none without windows.
  void DoEvents() {}

  // Records a print job (a document's PrintOut, the print dialog's OK).
  void PrintOut(PrintJob job);
  const std::vector<PrintJob>& PrintJobs() const { return printJobs_; }
  // The active document's name for print jobs ("" when none is open).
  Text ActiveDocumentName() const;

  // The word processor is told to quit; the program ends its run after the
  // current call.
  void Quit();
  bool QuitRequested() const { return quit_; }

 private:
  Application& app_;
  std::unique_ptr<DialogHost> host_;
  std::unique_ptr<class Forms> forms_;
  std::unique_ptr<class CommandBars> bars_;
  std::unique_ptr<class Dialogs> dialogs_;
  std::unique_ptr<class Assistant> assistant_;
  std::unique_ptr<ComponentRegistry> registry_;
  std::unique_ptr<class AddIns> addIns_;
  std::unique_ptr<class System> system_;
  std::unique_ptr<class Folders> folders_;
  std::unique_ptr<class HelpViewer> help_;
  std::unique_ptr<class Options> options_;
  std::map<DocumentKey, std::unique_ptr<Window>> windows_;
  Text version_ = kDefaultVersion;
  bool screenUpdating_ = true;
  int refreshes_ = 0;
  std::vector<PrintJob> printJobs_;
  bool quit_ = false;
};

}  // namespace word
