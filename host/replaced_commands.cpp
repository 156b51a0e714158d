#include "host/replaced_commands.h"

#include <optional>
#include <utility>

#include "host/bar_access.h"
#include "host/installation_settings.h"
#include "host/module.h"
#include "host/user_settings.h"
#include "standardinfo/frm_wiz_d.h"
#include "word/model/application.h"
#include "word/shell/dialog_host.h"
#include "word/shell/dialogs.h"
#include "word/model/document.h"
#include "word/model/error.h"
#include "word/shell/forms/forms.h"
#include "word/shell/options.h"
#include "word/shell/platform.h"
#include "word/model/selection.h"
#include "word/model/steps.h"
#include "word/shell/window.h"

namespace host {

namespace {

// Only the wizard makes new documents, so that every one starts as a standard.
void ShowNewStandardWizard(Module& m) {
  word::TryStep([&] { m.gWordApp().Platform().Forms().Get<standardinfo::frmWizD>().Show(); });
}

// Shows an options dialog (the word processor applies it on OK), then puts back
// what standards need whatever the user did: `afterDialog` for the dialog's
// own page, the passwords, and the documents path as the stored standards
// folder (it takes effect at the next start).
void OptionsDialogThenRestore(Module& m, int dialogNumber, const word::Step& afterDialog) {
  auto doc = [&]() -> word::Document& { return m.gWordApp().ActiveDocument(); };
  word::RunSteps({
      [&] { m.gWordApp().Platform().Dialogs().Item(dialogNumber).Show(); },
      afterDialog,
      [&] { doc().SetPassword(m.gDocumentOpenPassword); },
      [&] { doc().SetWritePassword(m.gDocumentWritePassword); },
      [&] {
        const word::Text folder = m.gWordApp().Platform().Options().DefaultFilePath(word::path::kDocuments);
        WriteUserSetting(m, kStandardsFolderKey, folder);
      },
  });
}

void CopyOrCut(Module& m, bool cut) {
  word::TryStep([&] {
    word::Selection& selection = m.gWordApp().Selection();
    if (HoldsProtectedBookmark(selection)) {
      selection.Collapse(word::wd::kCollapseEnd);  // to its end: the refusal shows as a moved caret
      return;
    }
    // What the word processor refuses to cut (rows that would take a merged
    // cell's text along) it says, as its own command does.
    word::TryStep(
        [&] {
          if (cut)
            selection.Cut();
          else
            selection.Copy();
        },
        [&](const word::Error& e) { m.gWordApp().Platform().MsgBox(e.Description(), word::mb::kExclamation); });
  });
}

}  // namespace

bool IsProtectedBookmark(word::TextView name) {
  const word::Text start = word::UCase(word::Left(name, 3));
  for (const char16_t* prefix : kProtectedBookmarkPrefixes)
    if (start == prefix) return true;
  return false;
}

bool HoldsProtectedBookmark(word::Selection& selection) {
  word::Bookmarks marks = selection.Bookmarks();
  for (int i = 1; i <= marks.Count(); ++i)
    if (IsProtectedBookmark(marks.Item(i).Name())) return true;
  return false;
}

void FileNewDefaultCommand(Module& m) { ShowNewStandardWizard(m); }
void FileNewCommand(Module& m) { ShowNewStandardWizard(m); }

void ToolsOptionsCommand(Module& m) {
  auto view = [&]() -> word::View& {
    auto& app = m.gWordApp();
    return app.Platform().WindowOf(KeyOf(app.ActiveDocument())).View();
  };
  OptionsDialogThenRestore(m, word::dlg::kToolsOptions, [&] {
    word::RunSteps({[&] { view().ShowFieldCodes = false; }, [&] { view().ShowBookmarks = false; }});
  });
}

void ToolsOptionsSaveCommand(Module& m) {
  OptionsDialogThenRestore(m, word::dlg::kToolsOptionsSave,
                           [&] { m.gWordApp().ActiveDocument().SetSaveFormsData(false); });
}

void FilePrintDefaultCommand(Module& m) {
  word::TryStep([&] {
    word::Application& app = m.gWordApp();
    word::PrintJob job;  // the whole document with the current settings
    job.document = app.ActiveDocument().Name();
    app.Platform().PrintOut(std::move(job));
  });
}

void FilePrintCommand(Module& m) {
  // Cleared before the dialog shows: a cancelled first dialog uses the preset up.
  const bool first = std::exchange(m.gFirstPrintPending, false);
  word::TryStep([&] {
    word::BuiltInDialog dialog = m.gWordApp().Platform().Dialogs().Item(word::dlg::kFilePrint);
    if (first) dialog.SetField(u"duplexprint", 1);
    dialog.Show();
  });
}

void EditCopyCommand(Module& m) { CopyOrCut(m, false); }
void EditCutCommand(Module& m) { CopyOrCut(m, true); }

void FileSaveAsCommand(Module& m) {
  auto& platform = m.gWordGlobal().Platform();
  const auto warn = [&](const word::Error& e) {
    platform.MsgBox(e.Description(), word::mb::kOkOnly | word::mb::kExclamation, word::kDefaultTitle);
  };
  std::optional<word::BuiltInDialog> dialog;
  auto taken = [&]() -> word::BuiltInDialog& {
    if (!dialog) word::Raise(word::err::kObjectNotSet);
    return *dialog;
  };
  int result = word::dlg::kCancel;  // a dialog that could not be displayed was not confirmed
  word::Text fileName;
  word::RunSteps({[&] {
                    dialog.emplace(m.gWordApp().Platform().Dialogs().Item(word::dlg::kFileSaveAs));
                    dialog->SetField(u"Name", word::Text(u".doc"));
                    dialog->SetField(u"Format", 0);
                  },
                  [&] {
                    result = taken().Display();
                    fileName = taken().Field(u"Name");
                  }},
                 warn);
  if (result != word::dlg::kOk) return;
  // Always a document of the word processor's own format, whatever format was
  // picked, with the passwords, and kept off the recent-files list.
  word::TryStep(
      [&] {
        RequireKnownPasswords(m);
        m.gWordApp().ActiveDocument().SaveAs(fileName, 0, false, m.gDocumentOpenPassword, false,
                                             m.gDocumentWritePassword, false, false, false, false, false);
      },
      warn);
}

}  // namespace host
