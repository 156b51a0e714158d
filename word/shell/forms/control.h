#pragma once
// The base of every dialog control: common properties, focus and the events a
// form's code hooks. Controls live in a Form, which owns them; a control may sit
// inside a container (a frame or a page), which is what groups option buttons.
#include <functional>

#include "word/model/text.h"

namespace word {

class Form;

// Colours are OLE colour values: the system colours carry the high bit.
inline constexpr long kColorWindowText = 0x80000008L;
inline constexpr long kColorButtonFace = 0x8000000FL;
inline constexpr long kColorWindow = 0x80000005L;
inline constexpr long kColorGrayText = 0x80000011L;

class Control {
 public:
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const Text& Name() const { return name_; }
  // The form holding the control, and the frame or page it sits in (nullptr:
  // the form itself).
  Form* Parent() const { return form_; }
  Control* Container() const { return container_; }

  const Text& Caption() const { return caption_; }
  void SetCaption(Text caption) { caption_ = std::move(caption); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on) { enabled_ = on; }
  bool Visible() const { return visible_; }
  void SetVisible(bool on) { visible_ = on; }
  const Text& ControlTipText() const { return tip_; }
  void SetControlTipText(Text tip) { tip_ = std::move(tip); }
  long ForeColor() const { return foreColor_; }
  void SetForeColor(long c) { foreColor_ = c; }
  long BackColor() const { return backColor_; }
  void SetBackColor(long c) { backColor_ = c; }
  bool FontBold() const { return fontBold_; }
  void SetFontBold(bool on) { fontBold_ = on; }
  const Text& FontName() const { return fontName_; }
  void SetFontName(Text name) { fontName_ = std::move(name); }
  double FontSize() const { return fontSize_; }
  void SetFontSize(double pt) { fontSize_ = pt; }
  // Position and size in points, relative to the container.
  double Left() const { return left_; }
  double Top() const { return top_; }
  double Width() const { return width_; }
  double Height() const { return height_; }
  void Move(double left, double top, double width, double height) {
    left_ = left, top_ = top, width_ = width, height_ = height;
  }
  int TabIndex() const { return tabIndex_; }
  void SetTabIndex(int i) { tabIndex_ = i; }

  // Moves the focus here (from code: no update events of the box left).
  // Raises 2110 when the control is disabled or hidden.
  void SetFocus();
  bool HasFocus() const;
  // Whether the control takes the focus at all (labels, frames and images don't).
  virtual bool TakesFocus() const { return true; }

  // --- events, hooked by the form's code ---
  std::function<void()> Change;
  std::function<void()> Click;
  std::function<void()> Enter;
  std::function<void(bool& cancel)> Exit;
  std::function<void(bool& cancel)> BeforeUpdate;
  std::function<void()> AfterUpdate;
  // Sees each typed character; setting it to 0 discards it.
  std::function<void(char16_t& key)> KeyPress;

  // --- the user, as the dialog host plays him ---
  // Clicks the control (focus first, as a mouse click moves it).
  virtual void UserClick();
  // Moves the focus here as the user does: the box left gets its update events.
  // False when the box left cancelled (the focus stays there).
  bool UserFocus();

 protected:
  explicit Control(Text name);
  void RaiseChange() const;
  void RaiseClick() const;
  // Raises 2110-like errors for a user action on a control he cannot reach.
  void RequireUsable(const char16_t* action) const;

 private:
  friend class Form;
  // Update events when the user leaves: BeforeUpdate (if edited), AfterUpdate, Exit.
  bool UserLeave();
  virtual bool EditedByUser() const { return false; }
  virtual void ClearUserEdit() {}

  Text name_;
  Form* form_ = nullptr;
  Control* container_ = nullptr;
  Text caption_;
  bool enabled_ = true;
  bool visible_ = true;
  Text tip_;
  long foreColor_ = kColorWindowText;
  long backColor_ = kColorButtonFace;
  bool fontBold_ = false;
  Text fontName_ = u"宋体";
  double fontSize_ = 9;
  double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  int tabIndex_ = 0;
};

}  // namespace word
