#include "host/bar_access.h"

#include "host/module.h"
#include "word/model/application.h"
#include "word/model/error.h"
#include "word/shell/platform.h"

namespace host {

using word::CommandBarControl;

word::CommandBars& AllBars(Module& m) { return m.gWordGlobal().Platform().CommandBars(); }

word::DocumentKey KeyOf(const word::Document& doc) { return &doc; }

namespace {
template <class T>
T& As(CommandBarControl& control) {
  auto* typed = dynamic_cast<T*>(&control);
  if (!typed) word::Raise(word::err::kNoSuchMethod);
  return *typed;
}
}  // namespace

void SetStyle(CommandBarControl& control, int style) {
  if (auto* combo = dynamic_cast<word::CommandBarComboBox*>(&control))
    combo->Style = style;
  else
    As<word::CommandBarButton>(control).Style = style;
}

void SetState(CommandBarControl& control, int state) {
  As<word::CommandBarButton>(control).State = state;
}

void SetShortcutText(CommandBarControl& control, const word::Text& text) {
  As<word::CommandBarButton>(control).ShortcutText = text;
}

word::CommandBarControls& ControlsOf(CommandBarControl& control) {
  return As<word::CommandBarPopup>(control).Controls();
}

word::CommandBarComboBox& AsComboBox(CommandBarControl& control) {
  return As<word::CommandBarComboBox>(control);
}

CommandBarControl* FindByTag(const word::CommandBarControls& controls, word::TextView tag) {
  for (const auto& c : controls)
    if (c->Tag == tag) return c.get();
  return nullptr;
}

}  // namespace host
