#include "elements/examples_dialog.h"

#include "component/busy.h"
#include "elements/element_steps.h"
#include "elements/number_gallery.h"
#include "styles/definers.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/model/selection.h"
#include "word/model/styles.h"
#include "word/shell/forms/controls.h"
#include "structure/form_placement.h"

namespace elements {

namespace {

using word::Text;
constexpr int kUnset = word::kUndefined;
constexpr LevelFont kExampleFont{0,      0,      kUnset, kUnset, kUnset,       kUnset, kUnset, kUnset,
                                 kUnset, kUnset, kUnset, kUnset, std::nullopt, 9,      kUnset, kUnset};
const GalleryLevel kExampleLevel{u"示例%1：", kArabic, kTrailNothing, 7.5F, 0, kExampleFont};

}  // namespace

void bzInsertSL(word::Application& app, const Text& style, int templateIndex, bool continuePrevious) {
  const word::Step define = [&app, style] {
    if (style == kSingleExampleStyle) styles::DefineSLLabelStyle(app);
    if (style == kNumberedExampleStyle) styles::DefineSLNumStyle(app);
  };
  ElementSteps steps(app, 3, OtherErrors::kGoOn);
  StyleAndNumber(steps, [&] { app.Selection().SetStyle(style); }, define, word::err::kNameMissing, app,
                 templateIndex, kExampleLevel, continuePrevious);
}

frmSL::frmSL(word::Application& app)
    : OptionDialog(app, u"frmSL",
                   {u"示例",
                    u"示例不应包含要求。\n示例宜置于所涉及的章、条或段的下方。",
                    {{u"Opt1", u"示例：（同一章或条中只有一个时）"},
                     {u"Opt2", u"新示例×：（同一章或条中有几个时）"},
                     {u"Opt3", u"继上一示例×："}},
                    u"cmdFinish",
                    u"CmdCancel"}) {
  auto& own = Add<word::CheckBox>(u"CheckBox1", &Controls(u"Frame1"));
  own.SetCaption(u"示例单独占一行");
  structure::PlaceMm(own, 4, 22, 88, 5);
  Controls(u"cmdFinish").Click = [this] { cmdFinish_Click(); };
}

void frmSL::cmdFinish_Click() {
  word::Application& app = App();
  // Taken in each step: without a document the first step fails, is reported
  // and the dialog stays.
  auto sel = [&app]() -> word::Selection& { return app.Selection(); };
  const bool single = Selected(u"Opt1");
  const bool ownLine = Controls<word::CheckBox>(u"CheckBox1").Value();
  {
    component::BusyBracket busy(Mod());
    ElementSteps steps(app, 4, OtherErrors::kStop);
    const word::Step defineLabel = [&app] { styles::DefineSLLabelStyle(app); };
    const word::Step defineOther = [&app] { styles::DefineOtherParaStyle(app); };
    if (single) {
      steps.Run([&] { sel().SetStyle(app.ActiveDocument().Styles().Item(kSingleExampleStyle)); }, defineLabel,
                word::err::kMemberMissing);
    } else {
      steps.Run([&] { bzInsertSL(app, kNumberedExampleStyle, kExampleTemplate, !Selected(u"Opt2")); });
    }
    if (ownLine) {
      steps.Run([&] { sel().Collapse(word::wd::kCollapseEnd); });
      if (!single) steps.Run([&] { sel().TypeText(u" "); });
      steps.Run([&] { sel().TypeParagraph(); });
      steps.Run([&] { sel().SetStyle(Text(kOtherParaStyle)); }, defineOther);
    }
    // After a failure other than a missing style the dialog stays for the
    // user to choose again or cancel; the bracket ends all the same.
    if (steps.Stopped()) return;
  }
  Unload();
}

}  // namespace elements
