#include "word/shell/builtin_commands.h"

#include "word/model/application.h"
#include "word/model/error.h"
#include "word/model/font.h"
#include "word/model/selection.h"
#include "word/model/steps.h"
#include "word/shell/commandbars.h"
#include "word/shell/dialog_host.h"
#include "word/shell/platform.h"

namespace word {

namespace {

// Raised (or lowered) text: on where the selection is not all so already, off
// where it is; turned on, the other goes off. At an insertion point, for
// what is typed there next.
void ToggleRaised(Selection& selection, bool superscript) {
  Font font = selection.Font();
  const bool on = (superscript ? font.Superscript() : font.Subscript()) != 1;
  FontProps props;
  (superscript ? props.superscript : props.subscript) = on ? 1 : 0;
  if (on) (superscript ? props.subscript : props.superscript) = 0;
  font.Apply(props);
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
