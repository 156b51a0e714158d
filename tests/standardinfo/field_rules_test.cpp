// The field rules as the user meets them in the wizard: each edit runs its chain.
#include "catalogues/ccs.h"
#include "standardinfo/form_colors.h"
#include "standardinfo/required_doors.h"
#include "standardinfo/wizard_layout.h"
#include "wizard_fixture.h"

namespace {

using namespace wizard_test;
namespace color = standardinfo::color;
using word::Text;

constexpr char16_t kDash = u'\u2500';

TEST_F(WizardTest, NumberFollowsCodeSequencePartAndIssueYear) {
  Wizard();
  TypeAndLeave(F().TextDh, u" Q/HWT ");
  TypeAndLeave(F().TxtBzNo, u" 001 ");
  EXPECT_EQ(F().Textbzh.Text(), Text(u"Q/HWT 001") + kDash + u"2024");
  Click(u"OptStruction2");
  EXPECT_TRUE(F().TxtBzPart.Enabled());
  EXPECT_EQ(F().TxtBzPart.BackColor(), color::kWindow);
  EXPECT_EQ(F().LblbzPart.ForeColor(), color::kButtonText);
  EXPECT_EQ(F().Textbzh.ControlTipText(), u"示例：Q/HWT 001.1\u20142001");
  EXPECT_EQ(F().Textbzh.Text(), Text(u"Q/HWT 001.") + kDash + u"2024");
  TypeAndLeave(F().TxtBzPart, u"1");
  EXPECT_EQ(F().Textbzh.Text(), Text(u"Q/HWT 001.1") + kDash + u"2024");
  Click(u"OptStruction1");
  EXPECT_EQ(F().Textbzh.Text(), Text(u"Q/HWT 001") + kDash + u"2024");
  EXPECT_EQ(F().TxtBzPart.Text(), u"1");
  EXPECT_FALSE(F().TxtBzPart.Enabled());
  EXPECT_EQ(F().TxtBzPart.BackColor(), color::kInactive);
  EXPECT_EQ(F().Textbzh.ControlTipText(), u"示例：Q/HWT 001\u20142001");

  // The year of the last valid issue date stays while the date is none.
  TypeAndLeave(F().TxtFbMon, u"02", u"TxtFbDay");
  F().TxtFbDay.UserType(u"29");
  EXPECT_EQ(F().TxtTempFbrq.Text(), u"2024-02-29");
  F().TxtFbYear.UserType(u"2001");
  EXPECT_EQ(F().TxtTempFbrq.Text(), u"2001-02-29");
  EXPECT_EQ(F().Textbzh.Text(), Text(u"Q/HWT 001") + kDash + u"2020");  // 20 made 2020-02-29
  EXPECT_EQ(Wizard().Fields().IssueYear(), 2020);
}

TEST_F(WizardTest, LeavingDateBoxesCorrectsThem) {
  Wizard();
  F().TxtFbYear.SetText(u"2001");
  F().TxtFbMon.SetText(u"08");
  F().TxtFbDay.SetText(u"31");
  TypeAndLeave(F().TxtFbMon, u"2");
  EXPECT_EQ(F().TxtFbMon.Text(), u"02");
  EXPECT_EQ(F().TxtFbDay.Text(), u"28");
  EXPECT_EQ(F().TxtTempFbrq.Text(), u"2001-02-28");
  EXPECT_EQ(F().Textbzh.Text(), Text(u"Q/ ") + kDash + u"2001");

  TypeAndLeave(F().TxtFbYear, u"05");
  EXPECT_EQ(F().TxtFbYear.Text(), u"2005");
  EXPECT_EQ(F().TxtTempFbrq.Text(), u"2005-02-28");

  // Letters, blanks and dashes never reach a date box.
  TypeAndLeave(F().TxtSsDay, u"a -/3");
  EXPECT_EQ(F().TxtSsDay.Text(), u"03");

  // An emptied day or month box takes today's day or month when left.
  TypeAndLeave(F().TxtSsDay, u"");
  EXPECT_EQ(F().TxtSsDay.Text(), u"17");
  TypeAndLeave(F().TxtSsMon, u"");
  EXPECT_EQ(F().TxtSsMon.Text(), u"05");
  EXPECT_EQ(F().TxtTempSsrq.Text(), u"2024-05-17");

  // An emptied year: the composite holds the joined text and the number keeps its year;
  // a day then edited and left is counted down to 01.
  F().TxtFbYear.SetText(u"");
  EXPECT_EQ(F().TxtTempFbrq.Text(), u"-02-28");
  EXPECT_EQ(F().Textbzh.Text(), Text(u"Q/ ") + kDash + u"2005");
  TypeAndLeave(F().TxtFbDay, u"15");
  EXPECT_EQ(F().TxtFbDay.Text(), u"01");
  // Leaving the emptied year box puts this year in it.
  F().TxtFbYear.SetText(u"2001");
  TypeAndLeave(F().TxtFbYear, u"");
  EXPECT_EQ(F().TxtFbYear.Text(), u"2024");
  EXPECT_EQ(F().TxtTempFbrq.Text(), u"2024-02-01");
}

TEST_F(WizardTest, ReplacedNumbersAndCheckBoxes) {
  Wizard();
  EXPECT_TRUE(F().TextDtbzh.Enabled());  // enabled and grey until the box is ticked
  Click(u"ChkDt");
  EXPECT_EQ(F().TextDtbzh.BackColor(), color::kWindow);
  EXPECT_TRUE(F().TextDtbzh.HasFocus());
  F().TextDtbzh.UserType(u"Q/HWT 001-2000,Q/HWT 002-2001");
  EXPECT_EQ(F().TextDtbzh.Text(), u"Q/HWT 001\u25002000,Q/HWT 002\u25002001");
  Click(u"ChkDt");
  EXPECT_FALSE(F().TextDtbzh.Enabled());
  EXPECT_EQ(F().TextDtbzh.BackColor(), color::kInactive);
  EXPECT_EQ(F().TextDtbzh.Text(), u"Q/HWT 001\u25002000,Q/HWT 002\u25002001");

  Click(u"ChkBah");
  EXPECT_TRUE(F().Textbah.Enabled());
  EXPECT_EQ(F().Textbah.BackColor(), color::kInfo);
  EXPECT_TRUE(F().Textbah.HasFocus());
}

TEST_F(WizardTest, AdoptionDegreeOpensTheInternationalFields) {
  Wizard();
  F().textenglish.SetText(u"Rules");
  F().TextIso.SetText(u"ISO 1");
  F().cmbCycd.UserPick(1);
  EXPECT_EQ(F().cmbCycd.Text(), u"MOD 修改");
  EXPECT_TRUE(F().TextIso.Enabled());
  EXPECT_EQ(F().TextIso.BackColor(), color::kWindow);
  EXPECT_EQ(F().TextIsoEmc.BackColor(), color::kInfo);
  EXPECT_EQ(F().LblISO.ForeColor(), color::kButtonText);
  F().cmbCycd.UserType(u"X");
  EXPECT_EQ(F().cmbCycd.Text(), u"");
  EXPECT_FALSE(F().TextIso.Enabled());
  EXPECT_EQ(F().TextIsoEmc.BackColor(), color::kInactive);
  EXPECT_EQ(F().LblISOEnName.ForeColor(), color::kGreyText);
  EXPECT_EQ(F().cmbCycd.BackColor(), color::kInfo);
  EXPECT_EQ(F().TextIso.Text(), u"ISO 1");
}

TEST_F(WizardTest, PickListsCascade) {
  Wizard();
  F().CmbDr.UserPick(0);
  EXPECT_TRUE(F().textfl.Enabled());
  EXPECT_EQ(F().textfl.Text(), u"A00 标准化、质量管理");
  F().cmbIcsDl.UserPick(0);
  EXPECT_TRUE(F().cmbIcstext.Enabled());
  EXPECT_EQ(F().cmbIcstext.Text(), u"01.020 术语学(原则和协调配合)");
  F().cmbIcsDl.UserType(u"98");
  EXPECT_EQ(F().cmbIcsDl.Text(), u"");
  EXPECT_FALSE(F().cmbIcstext.Enabled());
  EXPECT_EQ(F().cmbIcstext.ListIndex(), -1);
  F().cmbIcsDl.UserPick(0);
  F().cmbIcstext.UserType(u"zz");
  EXPECT_EQ(F().cmbIcstext.Text(), u"");
}

// The information dialog's use of the same rules: a changed flag and its own check order.
class InfoDialogLike : public word::Form {
 public:
  explicit InfoDialogLike(word::Application& app) : word::Form(app, u"corpfrm") {
    standardinfo::BuildLayout(*this, standardinfo::WizardLayout());
    fields.emplace(*this, [] { return standardinfo::CalendarDate{2024, 5, 17}; }, [this] { changed = true; });
  }
  std::optional<standardinfo::InfoFields> fields;
  bool changed = false;
};

TEST(InfoDialogRules, EveryFieldButThePrintModeMarksAChange) {
  word::Application app;
  InfoDialogLike form(app);
  auto& f = *form.fields;
  for (word::Control* c : std::initializer_list<word::Control*>{&f.Textbj, &f.TextBzmc, &f.TxtFbDay, &f.TxtBzNo}) {
    form.changed = false;
    dynamic_cast<word::EditControl&>(*c).SetText(u"9");
    EXPECT_TRUE(form.changed) << word::ToUtf8(c->Name());
  }
  form.changed = false;
  form.Controls<word::OptionButton>(u"Optsingle").SetValue(true);
  EXPECT_FALSE(form.changed);
  f.ChkBah.SetValue(true);
  EXPECT_TRUE(form.changed);
}

TEST(InfoDialogRules, DecideOkReportsTheClassBeforeTheReplacedNumbers) {
  word::Application app;
  InfoDialogLike form(app);
  auto& f = *form.fields;
  f.TextBzmc.SetText(u"名称");
  f.TxtBzNo.SetText(u"001");
  f.ChkDt.SetValue(true);
  catalogues::FillCcsMajorClasses(f.CmbDr);
  f.TextBzmc.SetFocus();
  app.Platform().Host().AnswerMessageBox(word::mb::kOk);
  EXPECT_FALSE(standardinfo::DecideOk(f, form));
  EXPECT_EQ(app.Platform().Host().MessageBoxes().back().prompt, u"请输入标准分类号！");
  EXPECT_TRUE(f.TextBzmc.HasFocus());  // the disabled class list cannot take it
  f.CmbDr.SetListIndex(0);
  app.Platform().Host().AnswerMessageBox(word::mb::kOk);
  EXPECT_FALSE(standardinfo::DecideOk(f, form));
  EXPECT_EQ(app.Platform().Host().MessageBoxes().back().prompt, u"请输入代替标准编号！");
  EXPECT_TRUE(f.TextDtbzh.HasFocus());
  f.TextDtbzh.SetText(u"Q/HWT 001\u25002000");
  EXPECT_TRUE(standardinfo::DecideOk(f, form));
}

}  // namespace
