#include "host/open_standard.h"

#include "host/bar_access.h"
#include "host/command_bar.h"
#include "host/conversion.h"
#include "host/module.h"
#include "host/start_dialog.h"
#include "host/startup.h"
#include "host/view_options.h"
#include "host/writing_mode.h"
#include "word/model/application.h"
#include "word/shell/dialog_host.h"
#include "word/shell/dialogs.h"
#include "word/model/document.h"
#include "word/shell/platform.h"
#include "word/shell/window.h"
#include "word/ooxml/document_files.h"

namespace host {

namespace {

// The value of the document's first variable whose name is `upperName` in any
// letter case; false when it has none.
bool FirstVariableNamed(word::Document& doc, word::TextView upperName, word::Text& value) {
  word::Variables vars = doc.Variables();
  for (int i = 1; i <= vars.Count(); ++i) {
    word::Variable v = vars.Item(i);
    if (word::UCase(v.Name()) == upperName) {
      value = v.Value();
      return true;
    }
  }
  return false;
}

}  // namespace

void FileOpenCommand(Module& m) {
  auto& platform = m.gWordGlobal().Platform();
  try {
    bzselection& dialog = LoadStartDialog(m);
    dialog.OpbRepair().SetEnabled(true);
    dialog.OpbRepair().SetValue(true);
    dialog.OpbNew().SetEnabled(false);
    dialog.Show();
    if (m.gStartChoice == 4) OpenStandard(m);
  } catch (const word::Error& e) {
    // The user asked for a file: a failure to open it is not kept from him.
    platform.MsgBox(e.Description(), word::mb::kOkOnly | word::mb::kExclamation);
  }
}

void OpenStandard(Module& m) {
  m.gStartChoice = 0;
  SetDocumentPasswords(m);
  word::Application& app = m.gWordApp();
  word::BuiltInDialog dialog = app.Platform().Dialogs().Item(word::dlg::kFileOpen);
  dialog.SetField(u"Name", word::Text(u"*.doc"));
  dialog.SetField(u"Format", 0);
  if (dialog.Display() != word::dlg::kOk) return;
  const word::Text fileName = dialog.Field(u"Name");

  // A wrong open password raises here and goes to the caller: no second open
  // is tried. Without the write password the standard opens read-only.
  word::Document& doc = app.Documents().Open(fileName, false, m.gDocumentOpenPassword,
                                             m.gDocumentOpenPassword, m.gDocumentWritePassword);
  doc.Activate();
  app.Platform().WindowOf(KeyOf(doc)).WindowState = word::window_state::kMaximize;

  {
    BusyBracket busy(m);
    CheckDocumentVersion(m);
    CheckDocumentOrigin(m);
  }
  if (m.gIsOwnDocument && !m.gIsNewFormat) OfferConversion(m, doc);
}

void CheckDocumentVersion(Module& m) {
  m.gIsNewFormat = false;
  word::Text value;
  if (FirstVariableNamed(m.gWordApp().ActiveDocument(), kLayoutMarker, value)) m.gIsNewFormat = value == kCurrentLayout;
}

void CheckDocumentOrigin(Module& m) {
  m.gIsOwnDocument = false;
  word::Text value;
  if (!FirstVariableNamed(m.gWordApp().ActiveDocument(), kMakerMarker, value) || value != kMakerValue) return;
  m.gIsOwnDocument = true;
  if (m.gIsNewFormat) {
    EnsureDocumentToolbar(m);
  } else {
    HideOldToolbar(m);
  }
  ApplyDocumentViewOptions(m);
}

void EnsureDocumentToolbar(Module& m) {
  try {
    word::Document& doc = m.gWordApp().ActiveDocument();
    if (!VisibleStandardBar(m, doc)) BuildCommandBar(m, doc);
  } catch (const word::Error&) {
    // Passed over: the document stays as it is.
  }
}

void HideOldToolbar(Module& m) {
  word::Document& doc = m.gWordApp().ActiveDocument();
  for (word::CommandBar* bar : AllBars(m).Of(KeyOf(doc))) {
    if (bar->Name == kOldBarName) {
      bar->Visible = false;
      bar->Enabled = false;
    }
  }
}

}  // namespace host
