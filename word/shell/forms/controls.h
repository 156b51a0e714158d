#pragma once
// The dialog controls the forms use, with their event rules:
// - Change runs whenever the value changes, by the user or by code, and not
//   when a value is set to what it already holds;
// - Click of check boxes, option buttons and toggle buttons runs on a change
//   of value, also from code;
// - BeforeUpdate runs only when the user leaves a box he edited;
// - KeyPress sees each character the user types and may discard it.
#include <vector>

#include "word/shell/forms/control.h"

namespace word {

// What text boxes and combo boxes share: the text, typing into it, locking.
class EditControl : public Control {
 public:
  const word::Text& Text() const { return text_; }
  // From code: no KeyPress, no BeforeUpdate; Change when the text differs.
  virtual void SetText(word::Text text);
  bool Locked() const { return locked_; }
  void SetLocked(bool on) { locked_ = on; }
  int MaxLength() const { return maxLength_; }  // 0: no limit
  void SetMaxLength(int n) { maxLength_ = n; }

  // The user selects what the box holds and types `typed` over it, one
  // character at a time: KeyPress, then the text grows and Change runs.
  virtual void UserType(const word::Text& typed);

 protected:
  // Types `typed` as UserType does; with ctrlEnter each line break is pressed
  // as Ctrl+Enter (KeyPress sees a line feed), which a multi-line box takes
  // whatever its Enter key behaviour.
  void TypeKeys(const word::Text& typed, bool ctrlEnter);
  using Control::Control;
  // Stores the text and raises Change when it differs (true then).
  bool StoreText(word::Text text);
  // Runs after a new text is stored, before Change (the combo box finds its item).
  virtual void TextStored() {}
  void MarkEdited() { edited_ = true; }
  // Focuses the box for typing or picking; raises when the user cannot.
  void FocusForEdit();
  // Whether a typed line break goes into the text.
  virtual bool AcceptsNewLine() const { return false; }
  // Whether Ctrl+Enter starts a new line.
  virtual bool MultiLineBox() const { return false; }

 private:
  bool EditedByUser() const override { return edited_; }
  void ClearUserEdit() override { edited_ = false; }

  word::Text text_;
  bool locked_ = false;
  int maxLength_ = 0;
  bool edited_ = false;
};

class Label : public Control {
 public:
  explicit Label(word::Text name) : Control(std::move(name)) {}
  bool TakesFocus() const override { return false; }
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool on) { wordWrap_ = on; }

 private:
  bool wordWrap_ = true;
};

class TextBox : public EditControl {
 public:
  explicit TextBox(word::Text name);
  const word::Text& Value() const { return Text(); }
  void SetValue(word::Text v) { SetText(std::move(v)); }
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool on) { multiLine_ = on; }
  bool EnterKeyBehavior() const { return enterKeyBehavior_; }
  void SetEnterKeyBehavior(bool on) { enterKeyBehavior_ = on; }
  // The user types text whose line breaks (CR LF, CR or LF) he makes with
  // Ctrl+Enter: new lines of a multi-line box, stored as CR LF.
  void UserTypeLines(const word::Text& typed) { TypeKeys(typed, true); }

 private:
  bool AcceptsNewLine() const override { return multiLine_ && enterKeyBehavior_; }
  bool MultiLineBox() const override { return multiLine_; }
  bool multiLine_ = false;
  bool enterKeyBehavior_ = false;
};

enum class ComboStyle { kDropDownCombo = 0, kDropDownList = 2 };  // editable, pick-only
enum class MatchMode { kFirstLetter = 0, kComplete = 1, kNone = 2 };

class ComboBox : public EditControl {
 public:
  explicit ComboBox(word::Text name);

  void AddItem(const word::Text& item);
  void AddItem(const word::Text& item, int index);  // inserts before index (0-based)
  void RemoveItem(int index);
  // Empties the list; a pick-only box loses its text too (Change if it had one).
  void Clear();
  // The item at 0-based index; raises 381 out of range.
  const word::Text& List(int index) const;
  void SetList(int index, word::Text item);
  int ListCount() const { return static_cast<int>(items_.size()); }

  // -1 when the text matches no item. Setting it shows that item and raises
  // Change (even when the text does not differ); 380 when out of range.
  int ListIndex() const { return listIndex_; }
  void SetListIndex(int index);

  // From code: pick-only boxes take only an item of the list (380 otherwise).
  void SetText(word::Text text) override;
  const word::Text& Value() const { return Text(); }
  void SetValue(word::Text v) { SetText(std::move(v)); }

  ComboStyle Style() const { return style_; }
  void SetStyle(ComboStyle s) { style_ = s; }
  MatchMode MatchEntry() const { return matchEntry_; }
  void SetMatchEntry(MatchMode m) { matchEntry_ = m; }
  int ListRows() const { return listRows_; }
  void SetListRows(int n) { listRows_ = n; }

  // Editable boxes take the typed text, completed to the first item it begins
  // when MatchEntry is complete; pick-only boxes select the first item the
  // typed text begins (no match: nothing changes). "" clears an editable box.
  void UserType(const word::Text& typed) override;
  // The user opens the list and picks an item (0-based).
  void UserPick(int index);
  std::function<void()> DropButtonClick;

 private:
  void TextStored() override;
  int FindItem(const word::Text& text) const;
  int FindPrefix(const word::Text& prefix) const;
  void TypeCompleting(const word::Text& typed);
  std::vector<word::Text> items_;
  int listIndex_ = -1;
  ComboStyle style_ = ComboStyle::kDropDownCombo;
  MatchMode matchEntry_ = MatchMode::kComplete;
  int listRows_ = 8;
  bool pickingIndex_ = false;  // SetListIndex stores the text: keep its index
};

// Check boxes, option buttons and toggle buttons: a two-state value whose
// change runs Change and then Click, from the user or from code.
class StateControl : public Control {
 public:
  bool Value() const { return value_; }
  virtual void SetValue(bool on);
  // The user's click flips the value (an option button only turns on).
  void UserClick() override;

 protected:
  using Control::Control;
  void StoreValue(bool on);

 private:
  bool value_ = false;
};

class CheckBox : public StateControl {
 public:
  explicit CheckBox(word::Text name) : StateControl(std::move(name)) {}
};

class ToggleButton : public StateControl {
 public:
  explicit ToggleButton(word::Text name) : StateControl(std::move(name)) {}
};

// Option buttons in one container form a group: turning one on turns the
// others off (each of those gets its own Change and Click).
class OptionButton : public StateControl {
 public:
  explicit OptionButton(word::Text name) : StateControl(std::move(name)) {}
  void SetValue(bool on) override;
  void UserClick() override;
};

class CommandButton : public Control {
 public:
  explicit CommandButton(word::Text name) : Control(std::move(name)) {}
  // Enter presses the default button, Esc the cancel button.
  bool Default() const { return default_; }
  void SetDefault(bool on) { default_ = on; }
  bool Cancel() const { return cancel_; }
  void SetCancel(bool on) { cancel_ = on; }

 private:
  bool default_ = false;
  bool cancel_ = false;
};

// A frame of a dialog (named apart from the document's text frames).
class FormFrame : public Control {
 public:
  explicit FormFrame(word::Text name) : Control(std::move(name)) {}
  bool TakesFocus() const override { return false; }
};

class Image : public Control {
 public:
  explicit Image(word::Text name) : Control(std::move(name)) {}
  bool TakesFocus() const override { return false; }
  const word::Text& Picture() const { return picture_; }
  void SetPicture(word::Text path) { picture_ = std::move(path); }

 private:
  word::Text picture_;
};

// One page of a MultiPage; controls placed on it have it as their container.
class Page : public Control {
 public:
  explicit Page(word::Text name) : Control(std::move(name)) {}
  bool TakesFocus() const override { return false; }
};

class MultiPage : public Control {
 public:
  explicit MultiPage(word::Text name) : Control(std::move(name)) {}
  int PageCount() const { return static_cast<int>(pages_.size()); }
  Page& Pages(int index) const;  // 0-based; 381 out of range
  // The page shown, 0-based; Change when it differs; 380 out of range.
  int Value() const { return value_; }
  void SetValue(int index);
  // The user clicks a page's tab.
  void UserSelectPage(int index);

 private:
  friend class Form;
  std::vector<Page*> pages_;
  int value_ = 0;
};

class SpinButton : public Control {
 public:
  explicit SpinButton(word::Text name) : Control(std::move(name)) {}
  long Min() const { return min_; }
  long Max() const { return max_; }
  void SetMin(long v);
  void SetMax(long v);
  long SmallChange() const { return smallChange_; }
  void SetSmallChange(long v) { smallChange_ = v; }
  long Value() const { return value_; }
  // Clamped to Min..Max; Change when the clamped value differs.
  void SetValue(long v);
  // The user presses the arrows: SpinUp/SpinDown, then the value moves by SmallChange.
  void UserSpinUp();
  void UserSpinDown();
  std::function<void()> SpinUp;
  std::function<void()> SpinDown;

 private:
  long min_ = 0;
  long max_ = 100;
  long value_ = 0;
  long smallChange_ = 1;
};

}  // namespace word
