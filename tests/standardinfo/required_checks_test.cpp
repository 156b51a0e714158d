/*
 * Tests the required-field rules on plain RequiredFieldValues, without any form. FirstFailingCheck
 * walks a given list of checks and returns the first one that fails, or nothing when all pass.
 * Complete() builds values that pass every check, and each case spoils exactly one thing. The
 * whole order, the dialog order and the per-page lists differ in sequence. RequiredCheckNumber
 * maps a check number to its message, the control to focus and its wizard page.
 */
#include "standardinfo/required_checks.h"

#include <gtest/gtest.h>

namespace {

using standardinfo::RequiredFieldValues;

// Only the five fields whose checks have no switch are filled. Part, replaced number and ISO
// number stay empty because their switches are off.
RequiredFieldValues Complete() {
  RequiredFieldValues f;
  f.TextBzmc = u"名称";
  f.TextDh = u"Q/";
  f.TxtBzNo = u"001";
  f.Textbj = u"Q/";
  f.textfl = u"A00 标准化、质量管理";
  return f;
}

TEST(RequiredChecks, EachMissingFieldFailsItsCheck) {
  struct Case {
    void (*spoil)(RequiredFieldValues&);
    int check;
  };
  // Spaces, full-width U+3000 blanks and CR/LF all count as empty. Checks 5, 6 and 8 fail by
  // turning on a switch whose dependent field is empty: the part option, the replaced tick and a
  // chosen degree.
  const Case cases[] = {
      {[](RequiredFieldValues& f) { f.TextBzmc = u"   "; }, 1},
      {[](RequiredFieldValues& f) { f.TextBzmc = u"\u3000\u3000"; }, 1},  // full-width blanks are empty
      {[](RequiredFieldValues& f) { f.TextBzmc = u" \r\n "; }, 1},
      {[](RequiredFieldValues& f) { f.TextDh.clear(); }, 2},
      {[](RequiredFieldValues& f) { f.TxtBzNo = u" "; }, 3},
      {[](RequiredFieldValues& f) { f.Textbj.clear(); }, 4},
      {[](RequiredFieldValues& f) { f.OptStruction2 = true; }, 5},
      {[](RequiredFieldValues& f) { f.ChkDt = true; }, 6},
      {[](RequiredFieldValues& f) { f.textfl.clear(); }, 7},
      {[](RequiredFieldValues& f) { f.cmbCycd = u"IDT 等同"; }, 8},
  };
  for (const auto& c : cases) {
    auto f = Complete();
    c.spoil(f);
    auto failing = standardinfo::FirstFailingCheck(f, standardinfo::WholeCheckOrder());
    // The expected number is streamed into the failure message, so a missing result names its
    // case.
    ASSERT_TRUE(failing) << c.check;
    EXPECT_EQ(failing->number, c.check);
  }
}

TEST(RequiredChecks, OptionalFieldsPass) {
  auto f = Complete();
  f.TxtBzPart.clear();    // single standard
  f.TextDtbzh.clear();    // ChkDt unchecked
  f.TextIso.clear();      // no degree chosen
  EXPECT_FALSE(standardinfo::FirstFailingCheck(f, standardinfo::WholeCheckOrder()));
  EXPECT_FALSE(standardinfo::FirstFailingCheck(f, standardinfo::DialogCheckOrder()));
}

TEST(RequiredChecks, DoorsReportInTheirOrder) {
  // Two checks fail at once here: 6 for the empty replaced number and 7 for the empty class.
  auto f = Complete();
  f.ChkDt = true;
  f.textfl.clear();
  // The whole order runs check 6 before 7, the dialog order runs 7 first, and page 2 holds only
  // check 6 of the two.
  EXPECT_EQ(standardinfo::FirstFailingCheck(f, standardinfo::WholeCheckOrder())->number, 6);
  EXPECT_EQ(standardinfo::FirstFailingCheck(f, standardinfo::DialogCheckOrder())->number, 7);
  auto page2 = standardinfo::WizardPageChecks(2);
  EXPECT_EQ(standardinfo::FirstFailingCheck(f, page2)->number, 6);
  // Page 1 has no failing check here, and pages 0 and 5 carry no checks at all.
  EXPECT_FALSE(standardinfo::FirstFailingCheck(f, standardinfo::WizardPageChecks(1)));
  EXPECT_TRUE(standardinfo::WizardPageChecks(0).empty());
  EXPECT_TRUE(standardinfo::WizardPageChecks(5).empty());
}

TEST(RequiredChecks, MessagesFocusAndPages) {
  struct Case {
    int check;
    const char16_t* message;
    const char16_t* focus;
    int page;
  };
  // Check 1 belongs to page 1, checks 2 to 6 to page 2, check 7 to page 3 and check 8 to page 4.
  // Each check focuses the control whose emptiness it tests.
  const Case cases[] = {
      {1, u"请输入标准名称！", u"TextBzmc", 1},   {2, u"请输入标准代号！", u"TextDh", 2},
      {3, u"请输入标准顺序号！", u"TxtBzNo", 2},  {4, u"请输入标准的标记符号！", u"Textbj", 2},
      {5, u"请输入标准部分号！", u"TxtBzPart", 2}, {6, u"请输入代替标准编号！", u"TextDtbzh", 2},
      {7, u"请输入标准分类号！", u"textfl", 3},    {8, u"请输入国际标准编号！", u"TextIso", 4},
  };
  for (const auto& c : cases) {
    const auto& check = standardinfo::RequiredCheckNumber(c.check);
    EXPECT_EQ(check.message, c.message);
    EXPECT_EQ(check.focus, c.focus);
    EXPECT_EQ(check.wizardPage, c.page);
  }
}

}  // namespace
