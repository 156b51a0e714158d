/*
 * Turns ControlSpec rows into controls on a form. BuildLayout finds each row's container by name
 * among controls added earlier, AddControl creates the control for the row's kind with its
 * kind-specific settings, and BuildLayout then applies the settings every kind shares.
 */
#include "standardinfo/form_layout.h"

namespace standardinfo {

namespace {

word::Control& AddControl(word::Form& form, const ControlSpec& s, word::Control* container) {
  word::Text name(s.name);
  switch (s.kind) {
    case ControlKind::kLabel: return form.Add<word::Label>(name, container);
    case ControlKind::kTextBox: {
      auto& box = form.Add<word::TextBox>(name, container);
      // Flag bits become the text box's booleans. The caption column is the box's starting text,
      // which is why BuildLayout skips SetCaption for text boxes.
      box.SetMultiLine(s.flags & layout::kMultiLine);
      box.SetEnterKeyBehavior(s.flags & layout::kEnterBreaksLine);
      box.SetLocked(s.flags & layout::kLocked);
      box.SetText(word::Text(s.caption));
      return box;
    }
    case ControlKind::kComboBox:
    case ControlKind::kPickList: {
      auto& box = form.Add<word::ComboBox>(name, container);
      box.SetStyle(s.kind == ControlKind::kPickList ? word::ComboStyle::kDropDownList
                                                     : word::ComboStyle::kDropDownCombo);
      box.SetMatchEntry(word::MatchMode::kComplete);
      // A listRows of 0 leaves the box's own row count.
      if (s.listRows > 0) box.SetListRows(s.listRows);
      return box;
    }
    case ControlKind::kCheckBox: return form.Add<word::CheckBox>(name, container);
    case ControlKind::kOption: return form.Add<word::OptionButton>(name, container);
    case ControlKind::kToggle: return form.Add<word::ToggleButton>(name, container);
    case ControlKind::kButton: return form.Add<word::CommandButton>(name, container);
    case ControlKind::kFrame: return form.Add<word::FormFrame>(name, container);
    case ControlKind::kImage: return form.Add<word::Image>(name, container);
    case ControlKind::kMultiPage: return form.Add<word::MultiPage>(name, container);
    case ControlKind::kPage:
      // The container must be a multi-page added by an earlier row. The page's caption is set here
      // and set again by BuildLayout.
      return form.AddPage(*dynamic_cast<word::MultiPage*>(container), name, word::Text(s.caption));
  }
  // This is reached only for a kind outside the enumeration.
  word::Raise(word::err::kInvalidArgument);
}

}  // namespace

void BuildLayout(word::Form& form, const std::vector<ControlSpec>& specs) {
  for (const auto& s : specs) {
    // Controls looks up by name, so a container's row has to come earlier in specs.
    word::Control* container = s.container.empty() ? nullptr : &form.Controls(s.container);
    word::Control& c = AddControl(form, s, container);
    if (s.kind != ControlKind::kTextBox) c.SetCaption(word::Text(s.caption));
    c.SetControlTipText(word::Text(s.tip));
    if (s.tab >= 0) c.SetTabIndex(s.tab);
    c.SetEnabled(!(s.flags & layout::kDisabled));
    c.SetVisible(!(s.flags & layout::kHidden));
    c.SetFontBold(s.flags & layout::kBold);
    // kDefaultColor (-1) leaves the control's own colour.
    if (s.back != layout::kDefaultColor) c.SetBackColor(s.back);
    if (s.fore != layout::kDefaultColor) c.SetForeColor(s.fore);
    if (s.flags & layout::kSelected) {
      // Only StateControl types take kSelected; other controls ignore the flag.
      if (auto* state = dynamic_cast<word::StateControl*>(&c)) state->SetValue(true);
    }
  }
}

}  // namespace standardinfo
