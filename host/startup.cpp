#include "host/startup.h"

#include "host/installation_settings.h"
#include "host/module.h"
#include "host/open_standard.h"
#include "host/start_dialog.h"
#include "host/user_settings.h"
#include "standardinfo/frm_wiz_d.h"
#include "word/model/application.h"
#include "word/shell/commandbars.h"
#include "word/shell/forms/forms.h"
#include "word/shell/options.h"
#include "word/shell/platform.h"
#include "word/model/steps.h"

namespace host {

void SetDocumentPasswords(Module& m) {
  if (m.gInstallPath.empty()) {
    m.gDocumentOpenPassword.clear();
    m.gDocumentWritePassword.clear();
    return;
  }
  LoadInstallationSettings(m);
}

void HideUserToolbars(Module& m) {
  auto& bars = m.gWordApp().Platform().CommandBars();
  m.gHiddenBarNames.clear();
  for (word::CommandBar* bar : bars.Of()) {
    if (bar->Visible && bar->Name != kMenuBarName) {
      bar->Visible = false;
      m.gHiddenBarNames.push_back(bar->Name);
    }
  }
  bars.Item(u"Formatting").Visible = true;
  bars.Item(u"Standard").Visible = true;
}

void wdMain(Module& m) {
  auto& platform = m.gWordGlobal().Platform();
  const auto report = [&](const word::Error& e) { platform.MsgBox(e.Description()); };
  word::RunSteps({[&] { m.gFirstPrintPending = true; },
                  [&] { m.AttachWordApp(); },
                  [&] {
                    m.gNotWord97 = false;
                    m.gNotWord97 = m.gWordApp().Platform().Version() != kWord97Version;
                  },
                  [&] { SetDocumentPasswords(m); }},
                 report);
  if (!m.gInstallPathSet) return;
  word::RunSteps({[&] { SetupDocumentFolders(m); },
                  [&] { HideUserToolbars(m); },
                  [&] {
                    m.gWordApp().Platform().Options().SetDefaultFilePath(word::path::kDocuments,
                                                                        m.gStandardsFolder);
                  },
                  [&] { LoadStartDialog(m).Show(); },
                  [&] {
                    if (m.gStartChoice == 1) {
                      platform.Forms().Get<standardinfo::frmWizD>().Show();
                    } else if (m.gStartChoice == 4) {
                      OpenStandard(m);
                    }
                  }},
                 report);
}

}  // namespace host
