#include "host/writing_mode.h"

#include "host/bar_access.h"
#include "host/clause_tooltips.h"
#include "host/command_bar_items.h"
#include "host/module.h"
#include "structure/section_role.h"
#include "word/model/application.h"
#include "word/shell/dialog_host.h"
#include "word/model/document.h"
#include "word/model/error.h"
#include "word/shell/platform.h"
#include "word/model/scope_guard.h"

namespace host {
namespace {

using word::CommandBar;
using word::CommandBarControl;
using word::Text;

word::CommandBarComboBox& WritingModeDropDown(CommandBar& bar) {
  CommandBarControl* combo = bar.FindControl(kControlDropDown, kBzListTag);
  if (!combo) word::Raise(word::err::kObjectNotSet);
  return AsComboBox(*combo);
}

CommandBarControl& FindButton(CommandBar& bar, word::TextView tag) {
  CommandBarControl* button = bar.FindControl(kControlButton, tag);
  if (!button) word::Raise(word::err::kObjectNotSet);
  return *button;
}

}  // namespace

CommandBar* VisibleStandardBar(Module& m, const word::Document& doc) {
  for (CommandBar* bar : AllBars(m).Of(KeyOf(doc)))
    if (bar->Name == kStandardBarName && bar->Visible) return bar;
  return nullptr;
}

CommandBar& FindStandardBar(Module& m) {
  if (CommandBar* bar = VisibleStandardBar(m, m.gWordGlobal().ActiveDocument())) return *bar;
  word::Raise(word::err::kObjectNotSet);
}

int GetBzListIndex(Module& m) { return WritingModeDropDown(FindStandardBar(m)).ListIndex(); }

void DoBzListSelect(Module& m) {
  // Closes the bracket on the failing paths too, so the wait cursor and the
  // frozen screen never outlive the command.
  BusyBracket busy(m);
  CommandBar& bar = FindStandardBar(m);
  word::CommandBarComboBox& combo = WritingModeDropDown(bar);
  bool untitled = word::InStr(combo.List(combo.ListIndex()), u"无") > 0;

  FindButton(bar, kChapterTag).Enabled = !untitled;
  for (const auto& tip : kClauseTooltips)
    FindButton(bar, tip.Tag).TooltipText = untitled ? tip.Untitled : tip.Titled;

  int mode = combo.ListIndex();
  auto& word = m.gWordGlobal();
  word::Range remembered = word.Selection().Range();
  // The user's selection comes back on every way out.
  word::ScopeGuard giveBack([&] { remembered.Select(); });
  remembered.Sections().Item(1).Range().Select();

  bool body = mode <= 2;
  Text part = structure::SectionBookmark(body ? structure::SectionRole::Body
                                              : structure::SectionRole::Annexes);
  if (!word.Selection().Bookmarks().Exists(part))
    word.Platform().MsgBox(body ? kBodyModeWarning : kAnnexModeWarning, word::mb::kExclamation);
}

void SetInsertItemState(Module& m, const Text& pageWord, const Text& tag, word::Document*,
                        bool enabled, const Text& caption) {
  CommandBar& bar = FindStandardBar(m);
  auto& insert = ControlsOf(bar.Controls().Item(kInsertPopup));
  CommandBarControl* item = FindByTag(ControlsOf(insert.Item(pageWord)), tag);
  if (!item) return;
  item->Enabled = enabled;
  if (tag == kContentsInsertTag) item->Caption = caption;
}

void SetOtherStyleItemEnabled(Module& m, const Text& caption, word::Document*, bool enabled) {
  CommandBar& bar = FindStandardBar(m);
  CommandBarControl* item = ControlsOf(bar.Controls().Item(kOtherStylePopup)).Find(caption);
  if (item) item->Enabled = enabled;
}

}  // namespace host
