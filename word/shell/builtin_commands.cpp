#include "word/shell/builtin_commands.h"

#include <optional>

#include "word/model/application.h"
#include "word/model/enums.h"
#include "word/model/error.h"
#include "word/model/font.h"
#include "word/model/selection.h"
#include "word/model/steps.h"
#include "word/shell/commandbars.h"
#include "word/shell/dialog_host.h"
#include "word/shell/platform.h"

namespace word {

namespace {

// Turns a raised or lowered position off: the text's own setting goes, and
// is set off only where the style raises (or lowers) the text all the same,
// so that a style applied later finds nothing of it where it made no change.
void TurnOff(Font& font, std::optional<int> FontProps::*field) {
  FontProps gone;
  gone.*field = kUndefined;
  font.Apply(gone);
  if ((font.Props().*field).value_or(0) == 0) return;
  FontProps off;
  off.*field = 0;
  font.Apply(off);
}

// Raised (or lowered) text: on where the selection is not all so already, off
// where it is; turned on, the other goes off. At an insertion point, for
// what is typed there next.
void ToggleRaised(Selection& selection, bool superscript) {
  Font font = selection.Font();
  std::optional<int> FontProps::*own = superscript ? &FontProps::superscript : &FontProps::subscript;
  std::optional<int> FontProps::*other = superscript ? &FontProps::subscript : &FontProps::superscript;
  if (font.Props().*own == 1) return TurnOff(font, own);
  FontProps on;
  on.*own = 1;
  font.Apply(on);
  TurnOff(font, other);
}

}  // namespace

void RunBuiltInCommand(Platform& platform, int id, const Text& caption) {
  TryStep(
      [&] {
        switch (id) {
          case cb::kSuperscript:
            return ToggleRaised(platform.App().Selection(), true);
          case cb::kSubscript:
            return ToggleRaised(platform.App().Selection(), false);
          case cb::kEquationEditor:
            return platform.App().Selection().InsertFormula();
          default:
            Raise(err::kNotAvailable, u"“" + caption + u"”（内置命令 " + Num(id) + u"）不能在这里执行。");
        }
      },
      [&](const Error& e) { platform.MsgBox(e.Description(), mb::kExclamation); });
}

}  // namespace word
