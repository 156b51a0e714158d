#pragma once
// The three doors that run the required-field checks: the wizard's Next (the
// page it leaves), the wizard's Finish (BzDetect, every page) and the
// information dialog's OK (DecideOk). Each shows the first failing check's
// message and moves the focus to its field.
#include <functional>

#include "standardinfo/info_fields.h"

namespace standardinfo {

// Next's check of one wizard page; true when the page may be left.
bool WizardPageCheckPasses(InfoFields& fields, word::Form& form, int page);

// Finish's whole check: true when a field is missing. showPage shows a wizard page.
bool DetectMissingField(InfoFields& fields, word::Form& form, const std::function<void(int)>& showPage);

// The information dialog's check, in the opposite sense: true when every check passes.
bool DecideOk(InfoFields& fields, word::Form& form);

}  // namespace standardinfo
