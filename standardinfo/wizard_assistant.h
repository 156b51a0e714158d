#pragma once
// The wizard's help: the assistant's balloons for each page. Until the assistant
// is there the help toggle is disabled and the balloons show nothing.
namespace standardinfo {

class frmWizD;

// Disables the help toggle when the assistant cannot be reached.
void CheckAssistantVisible(frmWizD& wizard);
void ShowWizardBalloon(frmWizD& wizard, int page);
void CloseWizardBalloon(frmWizD& wizard);
void ToggleWizardAssistant(frmWizD& wizard);

}  // namespace standardinfo
