/*
 * Carries out focus changes and user actions for dialog controls. When the user moves the focus,
 * the control being left gets its update and exit events, and a click needs a reachable control
 * and a focus the form lets it have.
 */
#include "word/shell/forms/control.h"

#include "word/shell/dialog_host.h"
#include "word/model/error.h"
#include "word/shell/forms/form.h"

namespace word {

Control::Control(Text name) : name_(std::move(name)) {}
Control::~Control() = default;

void Control::RaiseChange() const {
  if (Change) Change();
}

void Control::RaiseClick() const {
  if (Click) Click();
}

void Control::RequireUsable(const char16_t* action) const {
  if (!enabled_ || !visible_) {
    // A disabled control is called disabled even when it is also hidden.
    RaiseHost(err::kCannotFocus, Text(u"cannot ") + action + u" control '" + name_ +
                                 u"': it is " + (enabled_ ? u"hidden" : u"disabled"));
  }
}

bool Control::HasFocus() const { return form_ && form_->ActiveControl() == this; }

void Control::SetFocus() {
  // Unlike the user path, this raises a word error, and no Enter, Exit or update events fire.
  if (!enabled_ || !visible_ || !TakesFocus()) Raise(err::kCannotFocus);
  if (form_) form_->MoveFocus(this);
}

bool Control::UserLeave() {
  if (EditedByUser()) {
    bool cancel = false;
    if (BeforeUpdate) BeforeUpdate(cancel);
    // A cancelled update keeps the edit and skips AfterUpdate and Exit.
    if (cancel) return false;
    ClearUserEdit();
    if (AfterUpdate) AfterUpdate();
  }
  bool cancel = false;
  if (Exit) Exit(cancel);
  return !cancel;
}

bool Control::UserFocus() {
  // Labels, frames and images report success without any usable check or focus move.
  if (!TakesFocus()) return true;
  RequireUsable(u"focus");
  if (!form_) return true;
  Control* left = form_->ActiveControl();
  // Refocusing the active control fires no events.
  if (left == this) return true;
  if (left && !left->UserLeave()) return false;
  form_->MoveFocus(this);
  if (Enter) Enter();
  return true;
}

void Control::UserClick() {
  RequireUsable(u"click");
  // The click is dropped when the control being left refuses the focus.
  if (!UserFocus()) return;
  RaiseClick();
}

}  // namespace word
