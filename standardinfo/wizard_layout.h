#pragma once
// The new-standard wizard's controls with their design values.
#include <vector>

#include "standardinfo/form_layout.h"

namespace standardinfo {

inline constexpr char16_t kWizardCaption[] = u"Tesmara向导";
inline constexpr RectMm kWizardClientArea{0, 0, 152.1, 89.4};

const std::vector<ControlSpec>& WizardLayout();

}  // namespace standardinfo
