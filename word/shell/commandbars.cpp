/*
 * Models command bars and their controls. CommandBars owns the bars, each bar owns a
 * CommandBarControls list, and a popup owns a nested list bound to the same bar. A control runs
 * either a built-in command by its id, through RunBuiltInCommand, or the macro named by OnAction
 * through the platform. Bars added while a document context is set belong to that document, and
 * lookups see the global bars first, then that document's. The User* methods act as the user would
 * and raise host errors for a hidden or disabled control or a missing item.
 */
#include "word/shell/commandbars.h"

#include "word/shell/builtin_commands.h"
#include "word/shell/dialog_host.h"
#include "word/model/error.h"
#include "word/shell/platform.h"

namespace word {

namespace {

struct BuiltInControl {
  int id;
  const char16_t* caption;
};

// Add accepts only these ids; an id not listed yields an empty caption, which Add treats as no
// such control.
constexpr BuiltInControl kBuiltInControls[] = {
    {cb::kEquationEditor, u"公式编辑器"},
    {cb::kSuperscript, u"上标"},
    {cb::kSubscript, u"下标"},
};

// Declared noreturn so that lookups can end in it without returning a value.
[[noreturn]] void NoSuchItem(const Text& what) { Raise(err::kInvalidArgument, what); }

}  // namespace

Text BuiltInControlCaption(int id) {
  for (const auto& c : kBuiltInControls) {
    if (c.id == id) return c.caption;
  }
  return {};
}

// --- CommandBarControl ---

CommandBarControl::CommandBarControl(CommandBar& bar, int type, int id) : bar_(bar), type_(type), id_(id) {}
CommandBarControl::~CommandBarControl() = default;

void CommandBarControl::Execute() {
  Platform& platform = bar_.Owner();
  // A built-in id takes precedence: OnAction is then ignored, and RunBuiltInCommand reports its
  // own failures in a message box.
  if (id_ != 0) {
    platform.Host().Note(u"built-in command " + Num(id_) + u" (" + Caption + u")");
    RunBuiltInCommand(platform, id_, Caption);
    return;
  }
  // A custom control with no OnAction does nothing.
  if (!OnAction.empty()) platform.RunMacro(OnAction);
}

void CommandBarControl::UserClick() {
  if (!Visible || !Enabled) {
    // A control that is both hidden and disabled is reported as hidden.
    RaiseHost(err::kBadAnswer,
          u"command-bar control '" + Caption + u"' is " + (Visible ? u"disabled" : u"hidden"));
  }
  Execute();
}

// --- CommandBarComboBox ---

void CommandBarComboBox::AddItem(const word::Text& text, int index) {
  // Index 0 appends; otherwise 1 to ListCount()+1 inserts before that position.
  if (index == 0) {
    items_.push_back(text);
    return;
  }
  if (index < 1 || index > ListCount() + 1) Raise(err::kInvalidArgument);
  items_.insert(items_.begin() + (index - 1), text);
  // Keeps the same item selected, e.g. with item 2 selected, an insert at 2 moves the selection to
  // 3.
  if (listIndex_ >= index) ++listIndex_;
}

void CommandBarComboBox::RemoveItem(int index) {
  if (index < 1 || index > ListCount()) Raise(err::kInvalidArgument);
  items_.erase(items_.begin() + (index - 1));
  // Removing the selected item leaves nothing selected; removing an earlier one shifts the
  // selection down by one.
  if (listIndex_ == index) {
    listIndex_ = 0;
  } else if (listIndex_ > index) {
    --listIndex_;
  }
}

void CommandBarComboBox::Clear() {
  items_.clear();
  listIndex_ = 0;
}

const word::Text& CommandBarComboBox::List(int index) const {
  if (index < 1 || index > ListCount()) Raise(err::kInvalidArgument);
  return items_[static_cast<std::size_t>(index - 1)];
}

void CommandBarComboBox::SetListIndex(int index) {
  // 0 is allowed and means no item is selected, for which Text() returns empty.
  if (index < 0 || index > ListCount()) Raise(err::kInvalidArgument);
  listIndex_ = index;
}

word::Text CommandBarComboBox::Text() const { return listIndex_ > 0 ? List(listIndex_) : word::Text(); }

void CommandBarComboBox::UserPick(int index) {
  if (!Visible || !Enabled) {
    RaiseHost(err::kBadAnswer, u"drop-down '" + Caption + u"' is " + (Visible ? u"disabled" : u"hidden"));
  }
  if (index < 1 || index > ListCount()) {
    RaiseHost(err::kBadAnswer, u"drop-down '" + Caption + u"' has no item " + Num(index));
  }
  // Selecting goes through the same path as a script would, then the control's command or macro
  // runs.
  SetListIndex(index);
  Execute();
}

void CommandBarComboBox::UserPick(const word::Text& item) {
  for (int i = 1; i <= ListCount(); ++i) {
    // Exact comparison; the first matching item is picked.
    if (List(i) == item) return UserPick(i);
  }
  RaiseHost(err::kBadAnswer, u"drop-down '" + Caption + u"' has no item '" + item + u"'");
}

// --- CommandBarPopup ---

CommandBarPopup::CommandBarPopup(CommandBar& bar)
    : CommandBarControl(bar, cb::kPopup, 0), controls_(std::make_unique<CommandBarControls>(bar)) {}
CommandBarPopup::~CommandBarPopup() = default;

// Only checks that the popup can be clicked; opening it runs nothing.
void CommandBarPopup::UserClick() {
  if (!Visible || !Enabled) {
    RaiseHost(err::kBadAnswer, u"popup '" + Caption + u"' is " + (Visible ? u"disabled" : u"hidden"));
  }
}

// --- CommandBarControls ---

CommandBarControl& CommandBarControls::Item(int index) const {
  if (index < 1 || index > Count()) Raise(err::kInvalidArgument);
  return *controls_[static_cast<std::size_t>(index - 1)];
}

CommandBarControl* CommandBarControls::Find(TextView caption) const {
  for (const auto& c : controls_) {
    // Exact caption comparison; the first control with that caption is returned.
    if (c->Caption == caption) return c.get();
  }
  return nullptr;
}

CommandBarControl& CommandBarControls::Item(TextView caption) const {
  if (auto* c = Find(caption)) return *c;
  NoSuchItem(u"command bar '" + bar_.Name + u"' has no control '" + Text(caption) + u"'");
}

CommandBarControl& CommandBarControls::Add(int type, int id, int before) {
  // before 0 appends; 1 to Count()+1 inserts before that position.
  if (before < 0 || before > Count() + 1) Raise(err::kInvalidArgument);
  std::unique_ptr<CommandBarControl> c;
  // A built-in id overrides type: the control is always a button carrying its built-in caption.
  if (id != 0) {
    Text caption = BuiltInControlCaption(id);
    if (caption.empty()) Raise(err::kInvalidArgument, u"no built-in control " + Num(id));
    c = std::make_unique<CommandBarButton>(bar_, id);
    c->Caption = caption;
  } else if (type == cb::kButton) {
    c = std::make_unique<CommandBarButton>(bar_, 0);
  } else if (type == cb::kDropDown || type == cb::kComboBox) {
    c = std::make_unique<CommandBarComboBox>(bar_, type);
  } else if (type == cb::kPopup) {
    c = std::make_unique<CommandBarPopup>(bar_);
  } else {
    Raise(err::kInvalidArgument, u"no command-bar control of type " + Num(type));
  }
  auto at = before == 0 ? controls_.end() : controls_.begin() + (before - 1);
  // insert returns an iterator to the new unique_ptr, so the double dereference yields the new
  // control.
  return **controls_.insert(at, std::move(c));
}

void CommandBarControls::Delete(const CommandBarControl& control) {
  // Matched by address; the control is destroyed with its unique_ptr.
  std::erase_if(controls_, [&](const auto& c) { return c.get() == &control; });
}

// --- CommandBar ---

CommandBar::CommandBar(Platform& platform, Text name, int position, bool temporary, DocumentKey context)
    : Name(std::move(name)),
      platform_(platform),
      position_(position),
      temporary_(temporary),
      context_(context),
      controls_(*this) {}

CommandBarControl* CommandBar::FindControl(int type, TextView tag) const {
  for (const auto& c : controls_) {
    // Searches only this bar's top-level controls, not those inside popups.
    if (c->Type() == type && c->Tag == tag) return c.get();
  }
  return nullptr;
}

// --- CommandBars ---

CommandBars::CommandBars(Platform& platform) : platform_(platform) {
  struct Start {
    const char16_t* name;
    bool visible;
  };
  // Four default bars are created, all visible except "Text Box".
  for (auto s : {Start{u"Menu Bar", true}, Start{u"Standard", true}, Start{u"Formatting", true},
                 Start{u"Text Box", false}}) {
    Add(s.name).Visible = s.visible;
  }
}

CommandBar& CommandBars::Add(Text name, int position, bool temporary) {
  if (name.empty()) Raise(err::kInvalidArgument);
  // The bar takes the current context_, so it belongs to the document set at that time, or is
  // global when none is set.
  bars_.push_back(std::make_unique<CommandBar>(platform_, std::move(name), position, temporary, context_));
  return *bars_.back();
}

std::vector<CommandBar*> CommandBars::Of(DocumentKey doc) const {
  std::vector<CommandBar*> out;
  for (const auto& b : bars_) {
    if (!b->Context()) out.push_back(b.get());
  }
  // Document bars come after the global ones, so a global bar hides a document bar of the same
  // name in Item.
  if (doc) {
    for (const auto& b : bars_) {
      if (b->Context() == doc) out.push_back(b.get());
    }
  }
  return out;
}

CommandBar& CommandBars::Item(TextView name, DocumentKey doc) const {
  for (CommandBar* b : Of(doc)) {
    if (b->Name == name) return *b;
  }
  NoSuchItem(u"no command bar '" + Text(name) + u"'");
}

void CommandBars::RemoveDocument(DocumentKey doc) {
  // Without this guard, a null key would match and erase every global bar.
  if (!doc) return;
  std::erase_if(bars_, [&](const auto& b) { return b->Context() == doc; });
  // Clears the context so later bars are not tied to the removed document.
  if (context_ == doc) context_ = nullptr;
}

void CommandBars::Delete(const CommandBar& bar) {
  std::erase_if(bars_, [&](const auto& b) { return b.get() == &bar; });
}

}  // namespace word
