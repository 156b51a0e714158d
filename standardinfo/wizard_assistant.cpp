#include "standardinfo/wizard_assistant.h"

#include "standardinfo/frm_wiz_d.h"

namespace standardinfo {

void CheckAssistantVisible(frmWizD& wizard) { wizard.tglAssistant().SetEnabled(false); }
void ShowWizardBalloon(frmWizD&, int) {}
void CloseWizardBalloon(frmWizD&) {}
void ToggleWizardAssistant(frmWizD&) {}

}  // namespace standardinfo
