/*
 * Wires the platform's services for one Application and implements the hooks the model calls.
 * Message boxes, notices, help requests, print jobs and quitting go through the dialog host, which
 * answers or records them. Services are built in member order, some taking references to earlier
 * ones.
 */
#include "word/shell/platform.h"

#include "word/shell/addins.h"
#include "word/model/application.h"
#include "word/shell/assistant.h"
#include "word/shell/dialog_host.h"
#include "word/shell/dialogs.h"
#include "word/model/document.h"
#include "word/shell/forms/forms.h"
#include "word/shell/options.h"
#include "word/system/paths.h"
#include "word/system/registry.h"
#include "word/system/system.h"
#include "word/shell/window.h"

namespace word {

// Members initialise in declaration order: host_ precedes assistant_ and registry_ precedes
// addIns_, so reordering the declarations would hand these unbuilt objects.
Platform::Platform(Application& app)
    : app_(app),
      host_(std::make_unique<DialogHost>()),
      forms_(std::make_unique<class Forms>(app)),
      bars_(std::make_unique<class CommandBars>(*this)),
      dialogs_(std::make_unique<class Dialogs>(*this)),
      assistant_(std::make_unique<class Assistant>(*host_)),
      registry_(std::make_unique<ComponentRegistry>()),
      addIns_(std::make_unique<class AddIns>(*registry_)),
      system_(std::make_unique<class System>()),
      folders_(std::make_unique<class Folders>()),
      help_(std::make_unique<class HelpViewer>()),
      options_(std::make_unique<class Options>()) {
  // The transcript names the file as this machine writes its path.
  help_->OnRequest = [this](const Text& file) { host_->Note(u"help opened: " + FromUtf8(NativePath(file))); };
}

// Forms go first: their code may still reach the rest while unloading.
Platform::~Platform() { forms_.reset(); }

int Platform::MsgBox(const Text& prompt, int buttons, const Text& title) {
  MessageBoxRecord box;
  box.prompt = prompt;
  // An empty title falls back to the default.
  box.title = title.empty() ? Text(kDefaultTitle) : title;
  // Buttons 0x123 give buttons 3, icon 0x20 and defaultButton 1 + 1 = 2.
  box.buttons = buttons & 0xF;
  box.icon = buttons & 0x70;
  box.defaultButton = 1 + ((buttons & 0x300) >> 8);
  return host_->ShowMessageBox(std::move(box));
}

void Platform::RunMacro(TextView name) { addIns_->Run(name); }

Window& Platform::WindowOf(DocumentKey doc) {
  // operator[] makes an empty slot, filled on first use.
  auto& w = windows_[doc];
  if (!w) w = std::make_unique<Window>();
  return *w;
}

void Platform::RemoveDocument(DocumentKey doc) {
  windows_.erase(doc);
  bars_->RemoveDocument(doc);
}

void Platform::Notice(const Text& message) { MsgBox(message, mb::kInformation); }

void Platform::TextBoxAdded() {
  try {
    bars_->Item(u"Text Box").Visible = true;
  } catch (const Error&) {
    // A macro deleted the bar (CommandBars::Delete): the text box comes without it.
  }
}

BorderData Platform::DefaultBorder() const {
  return {options_->DefaultBorderLineStyle, options_->DefaultBorderLineWidth, options_->DefaultBorderColorIndex};
}

void Platform::PrintOut(PrintJob job) {
  // Copies 3 and duplex on an unnamed job note "printed: (document), two-sided, 3 copies"; one
  // copy omits the count.
  host_->Note(u"printed: " + (job.document.empty() ? Text(u"(document)") : job.document) +
              (job.duplex ? u", two-sided" : u"") + (job.copies != 1 ? u", " + Num(job.copies) + u" copies" : u""));
  printJobs_.push_back(std::move(job));
}

Text Platform::ActiveDocumentName() const {
  // ActiveDocument is reached only while a document is open.
  return app_.Documents().Count() > 0 ? app_.ActiveDocument().Name() : Text();
}

void Platform::Quit() {
  // Only a flag is set; the run ends once the caller checks QuitRequested.
  quit_ = true;
  host_->Note(u"quit");
}

}  // namespace word
