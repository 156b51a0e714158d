/*
 * Describes every control of the standard-information dialog as one ControlSpec row in a single
 * table, which InfoDialogLayout hands out by reference. Each row gives the control's name, its
 * kind, the frame it sits in (empty for the form itself), its caption or starting text, its tip,
 * its rectangle, its tab index, its flags and its colours. Controls inside a frame count their tab
 * index from 0 within that frame, and the form-level ones use 0 to 20 across the form. Labels
 * carry -1, as do the hidden boxes TxtTempFbrq and TxtTempSsrq, whose text CoverArgsFrom takes as
 * the cover's dates.
 */
#include "standardinfo/corpfrm_layout.h"

#include "standardinfo/form_colors.h"
#include "standardinfo/number_rules.h"

namespace standardinfo {

namespace {

using K = ControlKind;
using namespace layout;
namespace c = color;

}  // namespace

// Tab order: the names, the number, the adoption, the classes, the structure,
// the marking symbol, the filing and replaced numbers, the buttons, the print
// mode, then the implementation and the issue dates.
const std::vector<ControlSpec>& InfoDialogLayout() {
  // The table is built once, on the first call, and then kept for the rest of the program. The
  // rows fix these defaults: Textbzh is locked; the part number, both ISO fields, textfl and
  // cmbIcstext start disabled; TextDh and Textbj start with "Q/"; both dates start at 2001-08-01;
  // and the single-standard and double-sided options start selected. Label19, Label20, Label23 and
  // Label26 take the same positions as the year and month boxes of the two dates.
  static const std::vector<ControlSpec> specs{
      {u"qbzJgmctext", K::kLabel, {}, {}, {}, {2.1, 2.1, 175.7, 0}, -1, 0, c::kLightBlue, c::kHighlight},
      {u"Label2", K::kLabel, {}, u"标 准 名 称", {}, {5.5, 11.7, 0, 0}},
      {u"TextBzmc", K::kTextBox, {}, {}, kLineBreakTip, {26.7, 8.5, 88.9, 10.1}, 0, kMultiLine | kScrollBars},
      {u"Label12", K::kLabel, {}, u"标准英文名称", {}, {4.2, 21.2, 0, 0}},
      {u"textenglish", K::kTextBox, {}, {}, kLineBreakTip, {26.7, 19.1, 88.9, 10.1}, 1, kMultiLine | kScrollBars},

      {u"fraNumber", K::kFrame, {}, u"标准编号", {}, {4.2, 29.6, 114.3, 19.4}, 2},
      {u"Textbzh", K::kTextBox, u"fraNumber", {}, kSingleNumberTip, {12.7, 1.1, 0, 0}, 3, kLocked, c::kLightBlue},
      {u"LBlBzbh", K::kLabel, u"fraNumber", u"标准代号", {}, {12.7, 7.4, 0, 0}},
      {u"TextDh", K::kTextBox, u"fraNumber", u"Q/", u"示例：Q/HWT", {12.7, 10.6, 0, 0}, 0},
      {u"LBlBzNo", K::kLabel, u"fraNumber", u"标准顺序号", {}, {46.6, 7.4, 0, 0}},
      {u"TxtBzNo", K::kTextBox, u"fraNumber", {}, u"示例：001", {42.3, 10.6, 0, 0}, 1},
      {u"LblbzPart", K::kLabel, u"fraNumber", u"标准部分号", {}, {76.2, 7.4, 0, 0}, -1, 0, kDefaultColor,
       c::kGreyText},
      {u"TxtBzPart", K::kTextBox, u"fraNumber", {}, u"示例：1", {72.0, 10.6, 0, 0}, 2, kDisabled, c::kInactive},

      {u"fraAdoption", K::kFrame, {}, {}, {}, {4.2, 51.9, 114.3, 20.1}, 3},
      {u"Label14", K::kLabel, u"fraAdoption", u"采标程度", {}, {2.1, 1.1, 0, 0}},
      {u"cmbCycd", K::kComboBox, u"fraAdoption", {}, {}, {16.9, 1.1, 0, 0}, 0, 0, kDefaultColor, kDefaultColor, 3},
      {u"LblISO", K::kLabel, u"fraAdoption", u"国际标准编号", {}, {48.7, 2.1, 0, 0}, -1, 0, kDefaultColor,
       c::kGreyText},
      {u"TextIso", K::kTextBox, u"fraAdoption", {}, {}, {74.1, 1.1, 0, 0}, 1, kDisabled, c::kInactive},
      {u"LblISOEnName", K::kLabel, u"fraAdoption", u"国际标准英文名称", {}, {2.1, 10.6, 0, 0}, -1, 0,
       kDefaultColor, c::kGreyText},
      {u"TextIsoEmc", K::kTextBox, u"fraAdoption", {}, u"与标准英文名称相同时,则不用标出。换行按:Ctrl+Enter",
       {29.6, 7.4, 0, 0}, 2, kDisabled | kMultiLine, c::kInactive},

      {u"fraCcs", K::kFrame, {}, u"中国标准文献分类号", {}, {4.2, 74.1, 114.3, 18.0}, 4},
      {u"Label16", K::kLabel, u"fraCcs", u"大    类", {}, {6.3, 2.1, 0, 0}},
      {u"CmbDr", K::kPickList, u"fraCcs", {}, {}, {21.2, 2.1, 0, 0}, 0, 0, kDefaultColor, kDefaultColor, 24},
      {u"Label8", K::kLabel, u"fraCcs", u"分 类 号", {}, {6.3, 8.5, 0, 0}},
      {u"textfl", K::kPickList, u"fraCcs", {}, {}, {21.2, 8.5, 0, 0}, 1, kDisabled},

      {u"fraIcs", K::kFrame, {}, u"国际标准分类号", {}, {4.2, 93.1, 138.7, 18.0}, 5},
      {u"Label25", K::kLabel, u"fraIcs", u"大    类", {}, {2.1, 2.1, 0, 0}},
      {u"cmbIcsDl", K::kComboBox, u"fraIcs", {}, {}, {16.9, 2.1, 0, 0}, 0, 0, kDefaultColor, kDefaultColor, 24},
      {u"Label24", K::kLabel, u"fraIcs", u"分 类 号", {}, {2.1, 8.5, 0, 0}},
      {u"cmbIcstext", K::kComboBox, u"fraIcs", {}, {}, {16.9, 8.5, 0, 0}, 1, kDisabled},

      {u"Label9", K::kLabel, {}, u"发布日期", {}, {120.7, 8.5, 0, 0}},
      {u"Label19", K::kLabel, {}, {}, {}, {139.7, 8.8, 0, 0}, -1, 0, c::kWindow},
      {u"Label20", K::kLabel, {}, {}, {}, {151.7, 8.8, 0, 0}, -1, 0, c::kWindow},
      {u"Label21", K::kLabel, {}, u"-"},
      {u"Label22", K::kLabel, {}, u"-"},
      {u"TxtFbYear", K::kTextBox, {}, u"2001", {}, {139.7, 8.8, 0, 0}, 18},
      {u"TxtFbMon", K::kTextBox, {}, u"08", {}, {151.7, 8.8, 0, 0}, 19},
      {u"TxtFbDay", K::kTextBox, {}, u"01", {}, {160.2, 8.8, 0, 0}, 20},
      {u"Label10", K::kLabel, {}, u"实施日期", {}, {120.7, 16.2, 0, 0}},
      {u"Label23", K::kLabel, {}, {}, {}, {139.7, 16.5, 0, 0}, -1, 0, c::kWindow},
      {u"Label26", K::kLabel, {}, {}, {}, {151.6, 16.5, 0, 0}, -1, 0, c::kWindow},
      {u"Label27", K::kLabel, {}, u"-"},
      {u"Label28", K::kLabel, {}, u"-"},
      {u"TxtSsYear", K::kTextBox, {}, u"2001", {}, {139.7, 16.5, 0, 0}, 15},
      {u"TxtSsMon", K::kTextBox, {}, u"08", {}, {151.6, 16.5, 0, 0}, 16},
      {u"TxtSsDay", K::kTextBox, {}, u"01", {}, {160.0, 16.5, 0, 0}, 17},

      {u"fraStructure", K::kFrame, {}, u"标准的结构", {}, {120.7, 23.3, 57.2, 10.6}, 6},
      {u"OptStruction1", K::kOption, u"fraStructure", u"单独标准", {}, {6.3, 2.1, 0, 0}, 0, kSelected},
      {u"OptStruction2", K::kOption, u"fraStructure", u"部分", {}, {31.8, 2.1, 0, 0}, 1},
      {u"Label13", K::kLabel, {}, u"标准的标记符号", {}, {120.7, 36.0, 0, 0}},
      {u"Textbj", K::kTextBox, {}, u"Q/", u"示例：Q/HWT", {143.9, 36.0, 0, 0}, 7},
      {u"ChkBah", K::kCheckBox, {}, u"备案号", {}, {120.7, 44.5, 0, 0}, 8},
      {u"Textbah", K::kTextBox, {}, {}, {}, {141.8, 44.5, 0, 0}, 9, kDisabled, c::kInactive},
      {u"ChkDt", K::kCheckBox, {}, u"被代替标准编号", {}, {120.7, 50.8, 0, 0}, 10},
      {u"TextDtbzh", K::kTextBox, {}, {}, u"被代替标准编号之间用逗号分隔", {122.8, 57.1, 57.1, 11.6}, 11, 0,
       c::kInactive},

      {u"fraPrint", K::kFrame, {}, u"打印输出设置", {}, {122.8, 69.8, 57.2, 12.7}, 14},
      {u"OptDouble", K::kOption, u"fraPrint", u"双面打印", {}, {6.3, 2.1, 0, 0}, 0, kSelected},
      {u"Optsingle", K::kOption, u"fraPrint", u"单面打印", {}, {33.9, 2.1, 0, 0}, 1},
      {u"TxtTempFbrq", K::kTextBox, {}, {}, {}, {127.0, 84.7, 0, 0}, -1, kHidden},
      {u"TxtTempSsrq", K::kTextBox, {}, {}, {}, {146.1, 105.8, 0, 0}, -1, kHidden},

      {u"CommandButton1", K::kButton, {}, u"确定", {}, {158.8, 91.0, 19.1, 6.7}, 12},
      {u"CommandButton2", K::kButton, {}, u"取消", {}, {158.8, 99.5, 19.1, 6.7}, 13},
  };
  // Every call returns this same table, so a caller can keep the reference. The rows are const and
  // can only be read.
  return specs;
}

}  // namespace standardinfo
