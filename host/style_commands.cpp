#include "host/style_commands.h"

#include <algorithm>
#include <array>

#include "host/module.h"
#include "host/writing_mode.h"
#include "styles/style_names.h"
#include "word/model/application.h"
#include "word/shell/dialog_host.h"
#include "word/model/document.h"
#include "word/model/error.h"
#include "word/shell/platform.h"
#include "word/model/steps.h"

namespace host {
namespace {

using word::Text;
using enum StyleDefiner;

// Only "member missing" means the style is absent; everything else is given up.
const std::vector<int> kStyleAbsent{word::err::kMemberMissing};

const std::array<StyleCommand, 8> kCommands{{
    {u"gApplyShuNuFt", -1, u"术语标题", {ParaStyle, TermTitleStyle}, 3},
    {u"gApplyBzT1", 0, u"", {}, 3},
    {u"gApplyBzT2", 1, u"", {}, 3},
    {u"gApplyBzT3", 2, u"", {}, 3},
    {u"gApplyBzT4", 3, u"", {}, 3},
    {u"gApplyBzT5", 4, u"", {}, 3},
    {u"gApplyBzT6", 5, u"", {}, 3},
    {u"gApplyBzT0", -1, u"段", {ParaStyle}, 2},
}};

// One step under the call's shared failure count: the step is tried, and while
// the count stays below the limit a missing style is defined and the step tried
// again. Returns false when the step was given up; a definer's own failure
// passes to the caller.
bool Attempt(const word::Step& step, const word::Step& define, int limit, int& failures) {
  int tries = 0;
  bool definerFailed = false;
  try {
    word::RetryAfterDefine(
        [&] {
          ++tries;
          step();
        },
        [&] {
          try {
            define();
          } catch (...) {
            definerFailed = true;
            throw;
          }
        },
        std::max(0, limit - 1 - failures), kStyleAbsent);
    failures += tries - 1;
    return true;
  } catch (const word::Error&) {
    if (definerFailed) throw;
    failures += tries;
    return false;
  }
}

void ApplyToSelection(Module& m, const Text& name) {
  auto& word = m.gWordGlobal();
  word::Style style = word.ActiveDocument().Styles().Item(name);
  word.Selection().SetStyle(style);
}

}  // namespace

std::span<const StyleCommand> StyleCommands() { return kCommands; }

const StyleCommand& StyleCommandOf(word::TextView method) {
  for (const auto& c : kCommands)
    if (method == c.Method) return c;
  word::Raise(word::err::kInvalidArgument);
}

Text StyleForMode(int level, int mode) {
  if (level == 0) return Text(mode > 2 ? styles::kAnnexChapter : styles::kChapter);
  if (level < 1 || level > 5) return {};
  auto i = static_cast<std::size_t>(level - 1);
  switch (mode) {
    case 1: return Text(styles::kClauses[i]);
    case 2: return Text(styles::kUntitledClauses[i]);
    case 3: return Text(styles::kAnnexClauses[i]);
    case 4: return Text(styles::kAnnexUntitledClauses[i]);
    default: return {};
  }
}

std::vector<StyleDefiner> DefinersForMode(int mode) {
  switch (mode) {
    case 2: return {ChapterStyles, UntitledClauseStyles};
    case 3: return {AnnexStyles};
    case 4: return {AnnexStyles, AnnexUntitledClauseStyles};
    default:
      // An unreadable mode (0) applies 章, so it defines the body family.
      return {mode > 2 ? AnnexStyles : ChapterStyles};
  }
}

void RunStyleCommand(Module& m, const StyleCommand& command, const DefinerRunner& runDefiner) {
  int failures = 0;
  int mode = 0;
  auto defineFor = [&](const std::vector<StyleDefiner>& definers) {
    return [&m, &runDefiner, definers] {
      for (StyleDefiner d : definers) runDefiner(m, d);
    };
  };

  Text style;
  if (command.Level < 0) {
    style = command.FixedStyle;
  } else {
    bool modeRead = Attempt([&] { mode = GetBzListIndex(m); }, defineFor(DefinersForMode(0)),
                            command.Limit, failures);
    if (!modeRead) mode = 0;
    style = StyleForMode(command.Level, mode);
    if (style.empty()) {
      // Nothing would happen: say why instead of leaving the user guessing.
      if (!modeRead)
        m.gWordGlobal().Platform().MsgBox(kNoWritingModeMessage, word::mb::kExclamation);
      return;
    }
  }
  auto definers = command.Level < 0 ? command.FixedDefiners : DefinersForMode(mode);
  Attempt([&] { ApplyToSelection(m, style); }, defineFor(definers), command.Limit, failures);
}

}  // namespace host
