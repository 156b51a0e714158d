#pragma once
// The build of a new standard from the wizard's fields, which the wizard's
// Finish runs once every required field is there.
namespace standardinfo {

class frmWizD;

// Builds the new document, then hides and unloads the wizard.
void BuildNewStandard(frmWizD& wizard);

}  // namespace standardinfo
