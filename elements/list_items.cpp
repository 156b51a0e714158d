#include "elements/list_items.h"

#include "elements/element_steps.h"
#include "elements/number_gallery.h"
#include "styles/definers.h"
#include "word/model/application.h"
#include "word/model/enums.h"
#include "word/model/selection.h"
#include "word/shell/forms/controls.h"

namespace elements {

namespace {

using word::Text;
constexpr int kU = word::kUndefined;
constexpr LevelFont kItemFont{kU, kU, kU, kU, kU, kU, kU, kU, kU, kU, kU, kU, 0, 10.5F, kU, kU};
const GalleryLevel kItemLetterLevel{u"%1） ", kLowerLetter, kTrailNothing, 7.5F, 15.0F, kItemFont};
const GalleryLevel kItemDigitLevel{u"%1） ", kArabic, kTrailNothing, 15.0F, 22.5F, kItemFont};

// The definer of each list-item style, by its exact name.
struct ItemStyle {
  const char16_t* name;
  void (*define)(word::Application&);
};
constexpr ItemStyle kItemStyles[] = {
    {u"列项—", styles::DefineLxDashStyle},    {u"列项·", styles::DefineLxDotStyle},
    {u"列项a", styles::DefineLxLetterStyle},  {u"二列项—", styles::DefineLx2DashStyle},
    {u"二列项·", styles::DefineLx2DotStyle}, {u"二列项1", styles::DefineLx2NumStyle},
};

word::Step DefinerOf(word::Application& app, const Text& style) {
  for (const auto& s : kItemStyles)
    if (style == s.name) return [&app, define = s.define] { define(app); };
  return [] {};
}

// Each option, the routine it calls and with what.
struct ItemOption {
  const char16_t* option;
  const char16_t* style;
  int templateIndex;  // 0: the mark comes with the style
  bool continuePrevious;
};
constexpr ItemOption kOptions[] = {
    {u"Opt1", u"列项—", 0, false},       {u"Opt2", u"列项·", 0, false},
    {u"Opt3", u"列项a", kLetterItemTemplate, false}, {u"Opt4", u"列项a", kLetterItemTemplate, true},
    {u"OptT1", u"二列项1", kDigitItemTemplate, false}, {u"OptT2", u"二列项1", kDigitItemTemplate, true},
    {u"OptT3", u"二列项—", 0, false},    {u"OptT4", u"二列项·", 0, false},
};

}  // namespace

void bzInsertLx(word::Application& app, const Text& style) {
  ElementSteps steps(app, 2, OtherErrors::kGoOn);
  steps.Run([&] { app.Selection().SetStyle(style); }, DefinerOf(app, style));
}

void bzInsertLxNum(word::Application& app, const Text& style, int templateIndex, bool continuePrevious) {
  const word::Step define = DefinerOf(app, style);
  ElementSteps steps(app, 2, OtherErrors::kGoOn);
  const GalleryLevel& level = style == u"列项a" ? kItemLetterLevel : kItemDigitLevel;
  StyleAndNumber(steps, [&] { app.Selection().SetStyle(style); }, define, word::err::kNameMissing, app,
                 templateIndex, level, continuePrevious);
}

frmLX::frmLX(word::Application& app)
    : OptionDialog(app, u"frmLX",
                   {u"列项",
                    u"列项可用下述形式引出：\n     一个句子；\n     一个句子的前半部分，该句子由分行列举的各项来完成。\n"
                    u"列项的条文：除最后一列项末尾用句号，其它用分号。",
                    {{u"Opt1", u"── 破折号列项"},
                     {u"Opt2", u"● 圆点列项"},
                     {u"Opt3", u"a)新小写拉丁字母序号列项（如果需要识别时使用）"},
                     {u"Opt4", u"a) 继上一小写拉丁字母序号列项"},
                     {u"OptT1", u"1）新数字列项（二级）"},
                     {u"OptT2", u"1）继上一数字列项（二级）"},
                     {u"OptT3", u"── 破折号列项（二级）"},
                     {u"OptT4", u"● 圆点列项（二级）"}},
                    u"cmdOk",
                    u"CommandButton1",
                    u"Label4"}) {
  const char16_t* numbers[] = {u"1.", u"2.", u"3."};
  for (int i = 0; i < 3; ++i) Add<word::Label>(Text(u"Label") + word::Num(i + 1)).SetCaption(numbers[i]);
  Add<word::Label>(u"Label5").SetCaption(u"对字母形式的列项进一步细分时：");
  Controls(u"cmdOk").Click = [this] { cmdOk_Click(); };
}

void frmLX::cmdOk_Click() {
  RunAndUnload([this] {
    for (const auto& o : kOptions) {
      if (!Selected(o.option)) continue;
      if (o.templateIndex == 0) {
        bzInsertLx(App(), o.style);
      } else {
        bzInsertLxNum(App(), o.style, o.templateIndex, o.continuePrevious);
      }
      return;
    }
  });
}

}  // namespace elements
