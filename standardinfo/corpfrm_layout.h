#pragma once
// The standard-information dialog's controls with their design values.
#include <vector>

#include "standardinfo/form_layout.h"

namespace standardinfo {

inline constexpr char16_t kInfoDialogCaption[] = u"Tesmara";
inline constexpr RectMm kInfoDialogClientArea{0, 0, 184.4, 113.8};
// What follows the enterprise's name in the dialog's heading strip.
inline constexpr char16_t kInfoDialogHeadingSuffix[] = u"企业标准 ";

const std::vector<ControlSpec>& InfoDialogLayout();

}  // namespace standardinfo
