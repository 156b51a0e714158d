#include "styles/definers.h"
#include "styles/style_table.h"
#include "word/model/application.h"
#include "word/model/list_galleries.h"
#include "word/shell/platform.h"
#include "word/model/steps.h"

namespace styles {

void DefineAllStyles(word::Application& app) {
  auto reset = [&app](int index) {
    return [&app, index] { app.ListGalleries().Item(kOutlineGallery).Reset(index); };
  };
  auto run = [&app](void (*define)(word::Application&)) { return [&app, define] { define(app); }; };
  // Each failure costs one plain message, description then number, and the
  // next step runs.
  word::RunSteps(
      {
          // Template 4 is reset and left in its built-in form.
          reset(7), reset(6), reset(5), reset(4),
          // 段 before every style that follows with it, the titled clauses
          // before the untitled ones based on them.
          run(DefineParaStyle), run(DefineChapterStyles), run(DefineUntitledClauseStyles),
          run(DefineRefTitleStyle), run(DefineMcTitleStyle), run(DefineQYTitleStyle),
          run(DefineAnnexStyles), run(DefineAnnexUntitledClauseStyles), run(DefineToc1Style),
          run(DefineClauseFootnoteStyle), run(DefineLxDashStyle), run(DefineLxDotStyle),
          run(DefineLxLetterStyle), run(DefineLx2DotStyle), run(DefineLx2DashStyle),
          run(DefineLx2NumStyle), run(DefineSLLabelStyle), run(DefineSLNumStyle),
          run(DefineOtherParaStyle), run(DefineZuLabelStyle), run(DefineZuNumStyle),
          run(DefineFigureFootnoteStyle), run(DefineTermTitleStyle),
      },
      [&app](const word::Error& e) {
        app.Platform().MsgBox(e.Description() + word::Num(e.Number()));
      });
}

}  // namespace styles
