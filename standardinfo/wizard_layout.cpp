/*
 * Declares the wizard's controls as data. Each builder returns ControlSpec rows for one part, and
 * WizardLayout joins them once into a static table: the frame, pages 0 to 6, then the buttons. A
 * row gives the control's name, kind and container, then its caption, tip, rectangle, an ordinal,
 * flags and colours. The seven stations and labels of the map on the left match the seven pages of
 * mpgSteps in count and caption.
 */
#include "standardinfo/wizard_layout.h"

#include <initializer_list>

#include "standardinfo/form_colors.h"
#include "standardinfo/number_rules.h"

namespace standardinfo {

namespace {

using K = ControlKind;
using namespace layout;
namespace c = color;

// kStationTip is shared by the seven station markers; kDelTip is shared by the two combo boxes
// cmbIcsDl and cmbCycd.
constexpr char16_t kStationTip[] = u"单击此处，跳至此步";
constexpr char16_t kDelTip[] = u"按Del键清除";

// The frame of the form: the black pane, the subway map and its stations.
std::vector<ControlSpec> Frame() {
  // The stations are 4.6 by 4.6 squares stepping about 8.8 down (7.4, 16.2, 25.1 … 60.3). Start
  // and finish sit at x 4.2 and the five inner ones at 8.5, each with its label at x 14.8. Start
  // is green, finish red and the inner ones silver. Page0 to Page6 give only a caption and no
  // rectangle. The page images on pages 0 and 6 are 124.5 by 76.2, the size given to mpgSteps, so
  // they fill the page.
  return {
    {u"imgBackPane", K::kImage, {}, {}, {}, {0, 0, 151.7, 78.3}, -1, 0, c::kBlack},
    {u"Label9", K::kLabel, {}, {}, {}, {6.3, 9.5, 4.2, 53.3}, -1, 0, c::kBlack},
    {u"shpBigin", K::kLabel, {}, {}, kStationTip, {4.2, 7.4, 4.6, 4.6}, -1, 0, c::kGreen},
    {u"shpMap1", K::kLabel, {}, {}, kStationTip, {8.5, 16.2, 4.6, 4.6}, -1, 0, c::kSilver},
    {u"shpMap2", K::kLabel, {}, {}, kStationTip, {8.5, 25.1, 4.6, 4.6}, -1, 0, c::kSilver},
    {u"shpMap3", K::kLabel, {}, {}, kStationTip, {8.5, 33.9, 4.6, 4.6}, -1, 0, c::kSilver},
    {u"shpMap4", K::kLabel, {}, {}, kStationTip, {8.5, 42.7, 4.6, 4.6}, -1, 0, c::kSilver},
    {u"shpMap5", K::kLabel, {}, {}, kStationTip, {8.5, 51.5, 4.6, 4.6}, -1, 0, c::kSilver},
    {u"shpFinish", K::kLabel, {}, {}, kStationTip, {4.2, 60.3, 4.6, 4.6}, -1, 0, c::kRed},
    {u"lblBigin", K::kLabel, {}, u"开始", {}, {14.8, 6.3, 9.5, 6.3}, -1, 0, kDefaultColor, c::kWhite},
    {u"lblMap1", K::kLabel, {}, u"标准名称", {}, {14.8, 16.9, 14.8, 6.3}, -1, 0, kDefaultColor, c::kWhite},
    {u"lblMap2", K::kLabel, {}, u"标准编号", {}, {14.8, 25.6, 14.8, 6.3}, -1, 0, kDefaultColor, c::kWhite},
    {u"lblMap3", K::kLabel, {}, u"分类", {}, {14.8, 34.3, 14.8, 6.3}, -1, 0, kDefaultColor, c::kWhite},
    {u"lblMap4", K::kLabel, {}, u"采标", {}, {14.8, 43.0, 14.8, 6.3}, -1, 0, kDefaultColor, c::kWhite},
    {u"lblMap5", K::kLabel, {}, u"其它", {}, {14.8, 51.6, 14.8, 6.3}, -1, 0, kDefaultColor, c::kWhite},
    {u"lblFinish", K::kLabel, {}, u"完成", {}, {14.8, 60.3, 14.8, 6.3}, -1, 0, kDefaultColor, c::kWhite},
    {u"mpgSteps", K::kMultiPage, {}, {}, {}, {28.2, 0, 124.5, 76.2}},
    {u"Page0", K::kPage, u"mpgSteps", u"开始"},
    {u"Page1", K::kPage, u"mpgSteps", u"标准名称"},
    {u"Page2", K::kPage, u"mpgSteps", u"标准编号"},
    {u"Page3", K::kPage, u"mpgSteps", u"分类"},
    {u"Page4", K::kPage, u"mpgSteps", u"采标"},
    {u"Page5", K::kPage, u"mpgSteps", u"其它"},
    {u"Page6", K::kPage, u"mpgSteps", u"完成"},
  };
}

// Page 0: the welcome page.
std::vector<ControlSpec> WelcomePage() {
  // The image comes first, so the title and description rows follow it in the table.
  return {
    {u"imgPage0", K::kImage, u"Page0", {}, {}, {0, 0, 124.5, 76.2}},
    {u"lblStart", K::kLabel, u"Page0", u" 企业标准新建向导", {}, {0, 0, 78.3, 10.6}, -1, kBold, c::kBlack, c::kWhite},
    {u"lblWizardDescription", K::kLabel, u"Page0", u"向导将帮助您按GB/T 1.1-2000建立起新的企业标准", {},
     {13.8, 21.2, 93.1, 16.1}, -1, kBold, kDefaultColor, c::kBlack},
  };
}

// Page 1: the names and the dates.
std::vector<ControlSpec> NamesPage() {
  // The seventh value runs 0 to 7 over the visible inputs in entry order: name, English name, then
  // year, month and day of each date. The locked company box and the two hidden boxes take 21 to
  // 23, after all of them. Each date is three boxes, preset to 2001, 08 and 01, laid over a
  // window-coloured label with two dash labels between them.
  return {
    {u"lblTitleDoc", K::kLabel, u"Page1", u"企业名称：", {}, {5.3, 3.2, 0, 0}, -1, kBold},
    {u"qbzJgmctext", K::kTextBox, u"Page1", {}, {}, {6.3, 8.5, 88.9, 10.1}, 22, kMultiLine | kLocked, c::kLightBlue},
    {u"Label4", K::kLabel, u"Page1", u"标准名称"},
    {u"TextBzmc", K::kTextBox, u"Page1", {}, kLineBreakTip, {6.3, 25.4, 88.9, 10.1}, 0, kMultiLine | kScrollBars},
    {u"Label12", K::kLabel, u"Page1", u"标准英文名称"},
    {u"textenglish", K::kTextBox, u"Page1", {}, kLineBreakTip, {6.3, 42.3, 88.9, 10.1}, 1,
     kMultiLine | kScrollBars, c::kInfo},
    {u"Label11", K::kLabel, u"Page1", u"发布日期"},
    {u"lblFbBox", K::kLabel, u"Page1", {}, {}, {19.1, 57.5, 29.6, 5.3}, -1, 0, c::kWindow},
    {u"lblFbDash1", K::kLabel, u"Page1", u"-"},
    {u"lblFbDash2", K::kLabel, u"Page1", u"-"},
    {u"TxtFbYear", K::kTextBox, u"Page1", u"2001", {}, {21.2, 57.5, 0, 0}, 2},
    {u"TxtFbMon", K::kTextBox, u"Page1", u"08", {}, {33.2, 57.5, 0, 0}, 3},
    {u"TxtFbDay", K::kTextBox, u"Page1", u"01", {}, {41.6, 57.5, 0, 0}, 4},
    {u"Label10", K::kLabel, u"Page1", u"实施日期"},
    {u"lblSsBox", K::kLabel, u"Page1", {}, {}, {65.6, 57.5, 29.4, 5.3}, -1, 0, c::kWindow},
    {u"lblSsDash1", K::kLabel, u"Page1", u"-"},
    {u"lblSsDash2", K::kLabel, u"Page1", u"-"},
    {u"TxtSsYear", K::kTextBox, u"Page1", u"2001", {}, {67.7, 57.5, 0, 0}, 5},
    {u"TxtSsMon", K::kTextBox, u"Page1", u"08", {}, {79.6, 57.5, 0, 0}, 6},
    {u"TxtSsDay", K::kTextBox, u"Page1", u"01", {}, {88.0, 57.5, 0, 0}, 7},
    {u"TxtTempFbrq", K::kTextBox, u"Page1", {}, {}, {}, 21, kHidden},
    {u"TxtTempSsrq", K::kTextBox, u"Page1", {}, {}, {}, 23, kHidden},
  };
}

// Page 2: the structure and the number.
std::vector<ControlSpec> NumberPage() {
  // OptStruction1 starts selected, and the part box TxtBzPart starts disabled with its label
  // greyed. Inside fraNumber the ordinals give TextDh 0, TxtBzNo 1 and TxtBzPart 2, with the
  // locked Textbzh last at 3. TextDh and Textbj both start with the text Q/. TextDtbzh carries the
  // inactive colour beside ChkDt, which has no kSelected flag.
  return {
    {u"fraStructure", K::kFrame, u"Page2", u"标准的结构", {}, {4.2, 3.2, 95.3, 12.7}, 0},
    {u"OptStruction1", K::kOption, u"fraStructure", u"单独标准", {}, {6.3, 2.1, 0, 0}, 0, kSelected},
    {u"OptStruction2", K::kOption, u"fraStructure", u"部分", {}, {57.1, 2.1, 0, 0}, 1},
    {u"fraNumber", K::kFrame, u"Page2", u"标准编号", {}, {4.2, 16.9, 95.3, 31.8}, 1},
    {u"Textbzh", K::kTextBox, u"fraNumber", {}, kSingleNumberTip, {2.1, 4.2, 88.9, 6.3}, 3, kLocked, c::kLightBlue},
    {u"LBlBzbh", K::kLabel, u"fraNumber", u"标准代号"},
    {u"TextDh", K::kTextBox, u"fraNumber", u"Q/", u"示例：Q/HWT", {2.1, 19.1, 29.6, 5.6}, 0},
    {u"LBlBzNo", K::kLabel, u"fraNumber", u"标准顺序号"},
    {u"TxtBzNo", K::kTextBox, u"fraNumber", {}, u"示例：001", {31.8, 19.1, 29.6, 5.6}, 1},
    {u"LblbzPart", K::kLabel, u"fraNumber", u"标准部分号", {}, {}, -1, 0, kDefaultColor, c::kGreyText},
    {u"TxtBzPart", K::kTextBox, u"fraNumber", {}, u"示例：1", {61.4, 19.1, 29.6, 5.6}, 2, kDisabled, c::kInactive},
    {u"Label13", K::kLabel, u"Page2", u"标准的标记符号"},
    {u"Textbj", K::kTextBox, u"Page2", u"Q/", u"示例：Q/HWT", {29.6, 50.8, 33.9, 5.6}, 2},
    {u"ChkDt", K::kCheckBox, u"Page2", u"被代替标准编号", {}, {4.2, 58.2, 0, 0}, 4},
    {u"TextDtbzh", K::kTextBox, u"Page2", {}, u"多个标准编号之间用逗号“，”分隔", {37.0, 58.2, 84.7, 5.6}, 5, 0,
     c::kInactive},
  };
}

// Page 3: the classifications and the filing number.
std::vector<ControlSpec> ClassesPage() {
  // Each frame pairs a major-class list with a class list. The second list of each pair starts
  // disabled, and all four lists carry 24 as their last value. Textbah starts disabled beside the
  // unflagged ChkBah.
  return {
    {u"fraCcs", K::kFrame, u"Page3", u"中国标准文献分类号", {}, {0.3, 2.1, 123.5, 27.5}, 0, 0, kDefaultColor,
     c::kHighlight},
    {u"Label16", K::kLabel, u"fraCcs", u"大    类", {}, {}, -1, 0, kDefaultColor, c::kHighlight},
    {u"CmbDr", K::kPickList, u"fraCcs", {}, {}, {2.1, 6.3, 88.9, 5.6}, 0, 0, kDefaultColor, kDefaultColor, 24},
    {u"Label8", K::kLabel, u"fraCcs", u"分 类 号"},
    {u"textfl", K::kPickList, u"fraCcs", {}, {}, {2.1, 16.9, 88.9, 5.6}, 1, kDisabled, kDefaultColor, kDefaultColor,
     24},
    {u"fraIcs", K::kFrame, u"Page3", u"国际标准分类号", {}, {0.3, 30.7, 123.5, 27.5}, 1, 0, kDefaultColor,
     c::kHighlight},
    {u"Label18", K::kLabel, u"fraIcs", u"大    类"},
    {u"cmbIcsDl", K::kComboBox, u"fraIcs", {}, kDelTip, {2.1, 6.3, 120.7, 5.6}, 0, 0, c::kInfo, kDefaultColor, 24},
    {u"Label17", K::kLabel, u"fraIcs", u"分 类 号"},
    {u"cmbIcstext", K::kComboBox, u"fraIcs", {}, {}, {2.1, 16.9, 120.7, 5.6}, 1, kDisabled, c::kInfo, kDefaultColor,
     24},
    {u"ChkBah", K::kCheckBox, u"Page3", u"备案号", {}, {3.2, 61.4, 0, 0}, 2, 0, kDefaultColor, c::kHighlight},
    {u"Textbah", K::kTextBox, u"Page3", {}, {}, {22.2, 61.4, 47.6, 5.3}, 3, kDisabled, c::kInactive},
  };
}

// Page 4: the adopted international standard.
std::vector<ControlSpec> AdoptionPage() {
  // Both international-standard boxes start disabled with greyed labels. cmbCycd carries 3 as its
  // last value, where the lists on page 3 carry 24.
  return {
    {u"fraAdoption", K::kFrame, u"Page4", {}, {}, {2.1, 4.2, 118.5, 47.6}},
    {u"Label14", K::kLabel, u"fraAdoption", u"采标程度"},
    {u"cmbCycd", K::kComboBox, u"fraAdoption", {}, kDelTip, {16.9, 4.2, 27.5, 5.6}, 0, 0, c::kInfo, kDefaultColor, 3},
    {u"LblISO", K::kLabel, u"fraAdoption", u"国际标准编号", {}, {}, -1, 0, kDefaultColor, c::kGreyText},
    {u"TextIso", K::kTextBox, u"fraAdoption", {}, {}, {29.6, 16.9, 82.5, 5.3}, 1, kDisabled, c::kInactive},
    {u"LblISOEnName", K::kLabel, u"fraAdoption", u"国际标准英文名称", {}, {}, -1, 0, kDefaultColor, c::kGreyText},
    {u"TextIsoEmc", K::kTextBox, u"fraAdoption", {}, u"换行按:Ctrl+Enter,与标准的英文名称相同时,则不标出!",
     {29.6, 32.8, 82.5, 10.6}, 2, kDisabled | kMultiLine, c::kInactive},
  };
}

// Page 5: proposer, drafters and the print mode.
std::vector<ControlSpec> OthersPage() {
  // On screen, txtCompany lies between the other two boxes but takes ordinal 3, after txtMainer's
  // 1. Only txtMainer has kEnterBreaksLine. Double-sided printing starts selected.
  return {
    {u"fraOther", K::kFrame, u"Page5", u"其它", {}, {1.1, 0, 120.7, 45.5}, 0},
    {u"lblSenderName", K::kLabel, u"fraOther", u"提出单位："},
    {u"txtSenderunit", K::kTextBox, u"fraOther", {}, u"提出单位之间用顿号\"、\"", {22.8, 2.1, 93.8, 11.6}, 0,
     kMultiLine | kScrollBars, c::kInfo},
    {u"lblCompany", K::kLabel, u"fraOther", u"起草单位："},
    {u"txtCompany", K::kTextBox, u"fraOther", {}, u"起草单位之间用顿号\"、\"", {22.8, 14.8, 93.8, 11.6}, 3,
     kMultiLine | kScrollBars, c::kInfo},
    {u"lblMailingAddr", K::kLabel, u"fraOther", u"主要起草人："},
    {u"txtMainer", K::kTextBox, u"fraOther", {}, u"起草人之间用顿号\"、\"", {22.8, 28.4, 93.8, 11.6}, 1,
     kMultiLine | kScrollBars | kEnterBreaksLine, c::kInfo},
    {u"fraPrint", K::kFrame, u"Page5", u"打印输出设置", {}, {1.1, 49.7, 120.7, 13.8}, 1},
    {u"OptDouble", K::kOption, u"fraPrint", u"双面打印", {}, {6.3, 2.1, 0, 0}, 0, kSelected},
    {u"Optsingle", K::kOption, u"fraPrint", u"单面打印", {}, {67.7, 2.1, 0, 0}, 1},
  };
}

// Page 6: the closing page.
std::vector<ControlSpec> ClosingPage() {
  // Laid out like the welcome page: a full-page image, a black title label with white text, then a
  // bold description.
  return {
    {u"imgPage6", K::kImage, u"Page6", {}, {}, {0, 0, 124.5, 76.2}},
    {u"lblTitle6", K::kLabel, u"Page6", u"企业标准新建向导", {}, {23.3, 11.6, 72.0, 10.6}, -1, kBold, c::kBlack,
     c::kWhite},
    {u"lblTitle6b", K::kLabel, u"Page6",
     u"设定结束。如果您想进一步修改内容设置，按 <上一步> ，或在标准文本生成后，选择“工具”栏中的“信息”。", {},
     {29.6, 34.9, 59.3, 25.4}, -1, kBold, kDefaultColor, c::kBlack},
  };
}

// The buttons under the pages.
std::vector<ControlSpec> Buttons() {
  // The buttons sit at y 81.5, below mpgSteps, which ends at 76.2. From left to right they are the
  // toggle, Cancel, Back, Next and Finish. Their ordinals start at Next 0, then Finish, Back,
  // Cancel and the toggle. Back starts disabled, which suits page 0.
  return {
    {u"cmdCancel", K::kButton, {}, u"取消", {}, {60.3, 81.5, 19.1, 6.7}, 3},
    {u"cmdBack", K::kButton, {}, u"<上一步(B)", {}, {81.5, 81.5, 19.1, 6.7}, 2, kDisabled},
    {u"cmdNext", K::kButton, {}, u"下一步(N)>", {}, {100.5, 81.5, 19.1, 6.7}, 0},
    {u"cmdFinish", K::kButton, {}, u"完成(F)", {}, {121.3, 81.5, 19.1, 6.7}, 1},
    {u"tglAssistant", K::kToggle, {}, u" ", u"帮助", {48.7, 81.5, 6.7, 6.7}, 4},
  };
}

// The parts in table order, joined: containers come before what they hold.
std::vector<ControlSpec> Joined(std::initializer_list<std::vector<ControlSpec>> parts) {
  std::vector<ControlSpec> all;
  // Each part is copied in turn, so the table's order is exactly the order of the list passed in.
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

}  // namespace

const std::vector<ControlSpec>& WizardLayout() {
  // A function-local static is built on the first call, with thread-safe initialisation. Every
  // caller gets a reference to the same table.
  static const std::vector<ControlSpec> specs = Joined({Frame(), WelcomePage(), NamesPage(), NumberPage(),
                                                         ClassesPage(), AdoptionPage(), OthersPage(), ClosingPage(),
                                                         Buttons()});
  return specs;
}

}  // namespace standardinfo
