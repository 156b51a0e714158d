#include "elements/figure_footnotes.h"

#include "elements/element_steps.h"
#include "elements/number_gallery.h"
#include "styles/definers.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/model/selection.h"
#include "word/model/styles.h"

namespace elements {

namespace {

constexpr LevelFont kLetterFont{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, word::kUndefined, 0, 10, word::kUndefined, 0};
const GalleryLevel kLetterLevel{u"%1   ", kLowerLetter, kTrailNothing, 7.5F, 11.5F, kLetterFont};

}  // namespace

void bzInsertTableFootnotes(word::Application& app, bool continuePrevious) {
  const word::Step define = [&app] { styles::DefineFigureFootnoteStyle(app); };
  ElementSteps steps(app, 2, OtherErrors::kGoOn);
  StyleAndNumber(
      steps, [&] { app.Selection().SetStyle(app.ActiveDocument().Styles().Item(kFigureFootnoteStyle)); }, define,
      word::err::kMemberMissing, app, kFigureFootnoteTemplate, kLetterLevel, continuePrevious);
}

frmTTJZ::frmTTJZ(word::Application& app)
    : OptionDialog(app, u"frmTTJZ",
                   {u"图表脚注",
                    u"图的脚注：应置于图题上，并紧跟图注。每幅图应单独编号。\n"
                    u"表的脚注：应置于表中，并紧跟表注。每表单独编号。\n"
                    u"图、表脚注应在图（或表）中需注释的位置以相同的上标形\n"
                    u"          式标明脚注。\n"
                    u"图、表脚注可包含要求。但条文脚注不可包含要求。\n    ",
                    {{u"Opt1", u"新图表脚注"}, {u"Opt2", u"继上一图表脚注"}},
                    u"cmdOk",
                    u"CmdCancel"}) {
  Controls(u"cmdOk").Click = [this] { cmdOk_Click(); };
}

void frmTTJZ::cmdOk_Click() {
  RunAndUnload([this] { bzInsertTableFootnotes(App(), !Selected(u"Opt1")); });
}

}  // namespace elements
