#pragma once
// Dialog layouts as data: one row per control, built into a form in table order
// (containers before what they hold).
#include <string_view>
#include <vector>

#include "word/shell/forms/form.h"

namespace standardinfo {

enum class ControlKind {
  kLabel,
  kTextBox,
  kComboBox,   // typing allowed, completes to the first match
  kPickList,   // a combo box that only picks
  kCheckBox,
  kOption,
  kToggle,
  kButton,
  kFrame,
  kImage,
  kMultiPage,
  kPage,       // a page of the multi-page named as its container
};

// Millimetres: left, top, width, height (0 where the layout leaves it open).
struct RectMm {
  double left = 0, top = 0, width = 0, height = 0;
};

namespace layout {
inline constexpr unsigned kDisabled = 1u << 0;
inline constexpr unsigned kLocked = 1u << 1;
inline constexpr unsigned kMultiLine = 1u << 2;
inline constexpr unsigned kEnterBreaksLine = 1u << 3;
inline constexpr unsigned kHidden = 1u << 4;
inline constexpr unsigned kBold = 1u << 5;
inline constexpr unsigned kSelected = 1u << 6;   // a check box ticked, an option chosen
inline constexpr unsigned kScrollBars = 1u << 7; // shown, not modelled further
inline constexpr long kDefaultColor = -1;
// The tip of the multi-line name boxes.
inline constexpr char16_t kLineBreakTip[] = u"换行按:Ctrl+Enter";
}  // namespace layout

struct ControlSpec {
  // The rows leave trailing columns out; a constructor gives them their defaults.
  ControlSpec(std::u16string_view name_, ControlKind kind_, std::u16string_view container_ = {},
              std::u16string_view caption_ = {}, std::u16string_view tip_ = {}, RectMm mm_ = {}, int tab_ = -1,
              unsigned flags_ = 0, long back_ = layout::kDefaultColor, long fore_ = layout::kDefaultColor,
              int listRows_ = 0)
      : name(name_), kind(kind_), container(container_), caption(caption_), tip(tip_), mm(mm_), tab(tab_),
        flags(flags_), back(back_), fore(fore_), listRows(listRows_) {}

  std::u16string_view name;
  ControlKind kind;
  std::u16string_view container;  // empty: the form itself
  std::u16string_view caption;    // a box's initial text
  std::u16string_view tip;
  RectMm mm;
  int tab;                        // -1: no tab stop of its own
  unsigned flags;
  long back;
  long fore;
  int listRows;
};

// Adds the controls to the form with their design values. Runs before any event
// handler is hooked, so no rule runs on the design values.
void BuildLayout(word::Form& form, const std::vector<ControlSpec>& specs);

}  // namespace standardinfo
