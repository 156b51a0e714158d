/*
 * Implements the dialog controls' behaviour. Code-side setters and user actions (typing, picking,
 * clicking, spinning) funnel into a few store methods that compare with the held value and raise
 * Change only on a difference. EditControl::StoreText is the one path for text; its TextStored
 * hook lets ComboBox re-derive ListIndex before Change runs, and pickingIndex_ suppresses that
 * while SetListIndex stores an item's text. User actions first check the control is usable and
 * take the focus, and edit controls mark themselves edited (EditedByUser). An option button
 * reaches into its form's control list to turn off the others of its container.
 */
#include "word/shell/forms/controls.h"

#include <algorithm>

#include "word/shell/dialog_host.h"
#include "word/model/error.h"
#include "word/shell/forms/form.h"
#include "word/model/scope_guard.h"

namespace word {

namespace {

// Raises `error` unless 0 <= index < count; index 3 with count 3 raises, so callers pass
// ListCount() or PageCount() as count.
void CheckIndex(int index, int count, int error) {
  if (index < 0 || index >= count) Raise(error);
}

}  // namespace

// --- EditControl ---

bool EditControl::StoreText(word::Text text) {
  // Equal text returns early, so neither TextStored nor Change runs; the result tells callers
  // whether anything changed.
  if (text == text_) return false;
  text_ = std::move(text);
  // TextStored runs before Change, so Change handlers of a combo box already see its updated
  // ListIndex.
  TextStored();
  RaiseChange();
  return true;
}

void EditControl::SetText(word::Text text) { StoreText(std::move(text)); }

void EditControl::FocusForEdit() {
  RequireUsable(u"edit");
  // Only the user is refused; code can still call SetText on a locked box.
  if (locked_) RaiseHost(err::kBadAnswer, u"cannot edit control '" + Name() + u"': it is locked");
  // When the focus cannot move here the user action fails with a host error instead of typing into
  // an unfocused box.
  if (!UserFocus()) {
    RaiseHost(err::kBadAnswer, u"cannot reach control '" + Name() + u"': the focus stays where it was");
  }
}

void EditControl::UserType(const word::Text& typed) { TypeKeys(typed, false); }

void EditControl::TypeKeys(const word::Text& typed, bool ctrlEnter) {
  FocusForEdit();
  // Typing nothing over the selection clears the box; edited_ is set only when there was text to
  // clear.
  if (typed.empty()) {
    if (StoreText(u"")) edited_ = true;
    return;
  }
  bool replaced = false;  // the first accepted character replaces the selection
  for (std::size_t i = 0; i < typed.size(); ++i) {
    char16_t key = typed[i];
    // CR LF is one key press: the LF is skipped, so "a\r\nb" presses a, a line break, b.
    if (key == u'\r' && i + 1 < typed.size() && typed[i + 1] == u'\n') ++i;
    // Every break becomes one key, LF for Ctrl+Enter and CR for Enter, whichever break the input
    // used.
    if (key == u'\r' || key == u'\n') key = ctrlEnter ? u'\n' : u'\r';
    if (KeyPress) KeyPress(key);
    // A key of 0 after KeyPress means the handler discarded the character.
    if (key == 0) continue;
    // Other control keys (Ctrl+A, Esc, Tab …) edit nothing: a box holds no
    // control character, which no document or file could keep.
    if (key < 0x20 && key != u'\r' && key != u'\n') continue;
    word::Text piece(1, key);
    if (key == u'\r' || key == u'\n') {
      // An LF (Ctrl+Enter) goes in only for a multi-line box; a CR needs AcceptsNewLine, which
      // TextBox grants only with MultiLine and EnterKeyBehavior both on. An accepted break is
      // stored as CR LF.
      if (!(key == u'\n' ? MultiLineBox() : AcceptsNewLine())) continue;
      piece = u"\r\n";
    }
    // The first accepted character replaces the whole text and later ones append: typing "ab" over
    // "old" stores "a", then "ab".
    word::Text next = (replaced ? text_ : word::Text()) + piece;
    // A character that would exceed MaxLength is dropped but typing goes on: with MaxLength 2,
    // "abc" over "xy" leaves "ab". A stored break counts as two characters.
    if (maxLength_ > 0 && next.size() > static_cast<std::size_t>(maxLength_)) continue;
    replaced = true;
    edited_ = true;
    // Each accepted character is stored on its own, so Change runs once per character.
    StoreText(std::move(next));
  }
}

// --- TextBox ---

TextBox::TextBox(word::Text name) : EditControl(std::move(name)) { SetBackColor(kColorWindow); }

// --- ComboBox ---

ComboBox::ComboBox(word::Text name) : EditControl(std::move(name)) { SetBackColor(kColorWindow); }

void ComboBox::AddItem(const word::Text& item) { items_.push_back(item); }

// index == ListCount() appends. The selection follows its item: with item 1 selected, inserting at
// 1 makes it 2.
void ComboBox::AddItem(const word::Text& item, int index) {
  if (index < 0 || index > ListCount()) Raise(err::kInvalidArgument);
  items_.insert(items_.begin() + index, item);
  if (listIndex_ >= index) ++listIndex_;
}

void ComboBox::RemoveItem(int index) {
  CheckIndex(index, ListCount(), err::kInvalidArgument);
  items_.erase(items_.begin() + index);
  // Removing the selected item deselects it; a pick-only box also loses its text, while an
  // editable box keeps what it shows.
  if (listIndex_ == index) {
    listIndex_ = -1;
    if (style_ == ComboStyle::kDropDownList) StoreText(u"");
  } else if (listIndex_ > index) {
    --listIndex_;
  }
}

// An editable box keeps its text, which now matches no item.
void ComboBox::Clear() {
  items_.clear();
  listIndex_ = -1;
  if (style_ == ComboStyle::kDropDownList) StoreText(u"");
}

const word::Text& ComboBox::List(int index) const {
  CheckIndex(index, ListCount(), err::kBadListIndex);
  return items_[static_cast<std::size_t>(index)];
}

void ComboBox::SetList(int index, word::Text item) {
  CheckIndex(index, ListCount(), err::kBadListIndex);
  // Only the item changes: ListIndex and the shown text stay as they were.
  items_[static_cast<std::size_t>(index)] = std::move(item);
}

int ComboBox::FindItem(const word::Text& text) const {
  // An exact match wins over a case-blind one: with items "abc" and "ABC", text "ABC" gives 1, not
  // 0.
  auto exact = std::find(items_.begin(), items_.end(), text);
  if (exact != items_.end()) return static_cast<int>(exact - items_.begin());
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (EqualsNoCase(items_[i], text)) return static_cast<int>(i);
  }
  return -1;
}

void ComboBox::TextStored() {
  // Any stored text re-derives the index: text equal, ignoring case, to an item selects it, and
  // other text gives -1.
  if (!pickingIndex_) listIndex_ = FindItem(Text());
}

void ComboBox::SetListIndex(int index) {
  // -1 is allowed and deselects, showing empty text.
  if (index < -1 || index >= ListCount()) Raise(err::kInvalidPropertyValue);
  if (index == listIndex_) return;
  listIndex_ = index;
  word::Text shown = index >= 0 ? items_[static_cast<std::size_t>(index)] : word::Text();
  // When the text already equals the item StoreText would raise nothing, so Change is raised
  // directly: a changed index raises Change in either case.
  if (shown != Text()) {
    // Store without re-matching: with equal items the chosen index must stay.
    pickingIndex_ = true;
    // The guard clears the flag even if a Change handler throws.
    ScopeGuard done([&] { pickingIndex_ = false; });
    StoreText(std::move(shown));
  } else {
    RaiseChange();
  }
}

void ComboBox::SetText(word::Text text) {
  // A pick-only box takes "" or text FindItem matches, ignoring case.
  if (style_ == ComboStyle::kDropDownList && !text.empty() && FindItem(text) < 0) {
    Raise(err::kInvalidPropertyValue);
  }
  StoreText(std::move(text));
}

void ComboBox::UserType(const word::Text& typed) {
  if (style_ == ComboStyle::kDropDownCombo && (matchEntry_ != MatchMode::kComplete || typed.empty())) {
    EditControl::UserType(typed);
    return;
  }
  if (style_ == ComboStyle::kDropDownCombo) {
    TypeCompleting(typed);
    return;
  }
  // Pick-only boxes never type: the typed string only chooses an item, with no KeyPress and no
  // text of its own.
  FocusForEdit();
  int found = -1;
  for (std::size_t i = 0; i < items_.size() && found < 0 && !typed.empty(); ++i) {
    const word::Text& item = items_[i];
    bool match = false;
    switch (matchEntry_) {
      // Here the prefix test is case-sensitive ("Ap" matches "Apple", not "apple"); kFirstLetter
      // compares one character, kNone the whole item. The loop stops at the first match.
      case MatchMode::kComplete: match = item.compare(0, typed.size(), typed) == 0; break;
      case MatchMode::kFirstLetter: match = !item.empty() && item[0] == typed[0]; break;
      case MatchMode::kNone: match = item == typed; break;
    }
    if (match) found = static_cast<int>(i);
  }
  // No match, or the item already selected: nothing changes, and the box is not marked edited.
  if (found < 0 || found == listIndex_) return;
  MarkEdited();
  SetListIndex(found);
}

int ComboBox::FindPrefix(const word::Text& prefix) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // Unlike the pick-only test, this ignores case; the size check keeps substr within the item.
    if (items_[i].size() >= prefix.size() && EqualsNoCase(items_[i].substr(0, prefix.size()), prefix)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

void ComboBox::TypeCompleting(const word::Text& typed) {
  FocusForEdit();
  // What the user typed so far; the box shows the first item it begins.
  word::Text prefix;
  for (char16_t key : typed) {
    if (KeyPress) KeyPress(key);
    // The prefix grows from the keys typed, not from the shown completion: with "Apple" and
    // "Apricot", typing "apr" shows "Apple", "Apple", then "Apricot".
    if (key == 0 || key == u'\r' || key == u'\n') continue;
    word::Text next = prefix + key;
    if (MaxLength() > 0 && next.size() > static_cast<std::size_t>(MaxLength())) continue;
    prefix = std::move(next);
    int found = FindPrefix(prefix);
    MarkEdited();
    // With no item begun, the prefix itself is shown; TextStored then sets ListIndex from it.
    StoreText(found >= 0 ? items_[static_cast<std::size_t>(found)] : prefix);
  }
}

void ComboBox::UserPick(int index) {
  FocusForEdit();
  // An out-of-range pick is a host error, as for other user actions, not a property error.
  if (index < 0 || index >= ListCount()) {
    RaiseHost(err::kBadAnswer, u"combo box '" + Name() + u"' has no item " + Num(index));
  }
  // DropButtonClick runs even when the selected item is picked again; nothing else happens then.
  if (DropButtonClick) DropButtonClick();
  if (index == listIndex_) return;
  MarkEdited();
  SetListIndex(index);
}

// --- StateControl, OptionButton ---

void StateControl::StoreValue(bool on) {
  // An unchanged value raises neither Change nor Click.
  if (on == value_) return;
  value_ = on;
  RaiseChange();
  RaiseClick();
}

void StateControl::SetValue(bool on) { StoreValue(on); }

void StateControl::UserClick() {
  RequireUsable(u"click");
  // When the focus cannot move, the click does nothing, whereas edit controls raise.
  if (!UserFocus()) return;
  SetValue(!value_);
}

void OptionButton::SetValue(bool on) {
  // Only turning on a button that was off clears the others; turning one off touches nothing, so a
  // group may end with none on. Others share Container() (null for the form itself) and get their
  // own Change and Click before this one.
  if (on && !Value() && Parent()) {
    for (auto& c : Parent()->controls_) {
      auto* other = dynamic_cast<OptionButton*>(c.get());
      if (other && other != this && other->Container() == Container()) other->StoreValue(false);
    }
  }
  StoreValue(on);
}

void OptionButton::UserClick() {
  RequireUsable(u"click");
  if (!UserFocus()) return;
  // Clicking a button already on changes nothing.
  SetValue(true);
}

// --- MultiPage ---

Page& MultiPage::Pages(int index) const {
  CheckIndex(index, PageCount(), err::kBadListIndex);
  return *pages_[static_cast<std::size_t>(index)];
}

void MultiPage::SetValue(int index) {
  // Unlike ListIndex, no -1: a page is always shown.
  CheckIndex(index, PageCount(), err::kInvalidPropertyValue);
  if (index == value_) return;
  value_ = index;
  RaiseChange();
}

void MultiPage::UserSelectPage(int index) {
  RequireUsable(u"select a page of");
  if (index < 0 || index >= PageCount()) {
    RaiseHost(err::kBadAnswer, u"'" + Name() + u"' has no page " + Num(index));
  }
  SetValue(index);
}

// --- SpinButton ---

void SpinButton::SetMin(long v) {
  // A new bound re-clamps the value, with Change if it moved: value 80 and SetMax(50) give 50.
  min_ = v;
  SetValue(value_);
}

void SpinButton::SetMax(long v) {
  max_ = v;
  SetValue(value_);
}

void SpinButton::SetValue(long v) {
  // Reversed bounds still clamp: Min 10, Max 0 keeps the value in 0..10.
  long lo = std::min(min_, max_);
  long hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (v == value_) return;
  value_ = v;
  RaiseChange();
}

void SpinButton::UserSpinUp() {
  RequireUsable(u"spin");
  if (SpinUp) SpinUp();
  // SpinUp runs before the move, also at Max, where the value stays and no Change runs.
  SetValue(value_ + smallChange_);
}

void SpinButton::UserSpinDown() {
  RequireUsable(u"spin");
  if (SpinDown) SpinDown();
  SetValue(value_ - smallChange_);
}

}  // namespace word
