#include <gtest/gtest.h>

#include "standardinfo/number_rules.h"
#include "standardinfo/record_values.h"

namespace {

using standardinfo::InfoFieldValues;
using standardinfo::Variable;
using standardinfo::WriterOrder;
using word::Text;

TEST(StandardNumber, PiecesAreTrimmedAndJoined) {
  struct Case {
    const char16_t* code;
    const char16_t* sequence;
    bool isPart;
    const char16_t* part;
    int year;
    const char16_t* number;
  };
  const Case cases[] = {
      {u" Q/HWT ", u" 001 ", false, u"1", 2001, u"Q/HWT 001\u25002001"},
      {u"Q/HWT", u"001", true, u"1", 2001, u"Q/HWT 001.1\u25002001"},
      {u"Q/HWT", u"", false, u"", 2001, u"Q/HWT \u25002001"},
      {u"Q/HWT", u"001", true, u" ", 2001, u"Q/HWT 001.\u25002001"},
      {u"Q/", u"001", false, u"", 0, u"Q/ 001\u25000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(standardinfo::ComposeStandardNumber(c.code, c.sequence, c.isPart, c.part, c.year), c.number);
}

TEST(ReplacedNumbers, HyphensBecomeBoxDashes) {
  EXPECT_EQ(standardinfo::ReplaceHyphens(u"Q/HWT 001-2000,Q/HWT 002-2001"),
            u"Q/HWT 001\u25002000,Q/HWT 002\u25002001");
  EXPECT_EQ(standardinfo::ReplaceHyphens(u"a\u2014b\u2500c"), u"a\u2014b\u2500c");
}

InfoFieldValues FilledFields() {
  InfoFieldValues f;
  f.mEnterpriseName = u"某某公司";
  f.gEnterpriseCode = u"HWT";
  f.Textbzh = u"Q/HWT 001.2\u25002001 ";
  f.TextDh = u" Q/HWT";
  f.TxtBzNo = u"001 ";
  f.TxtBzPart = u" 2";
  f.OptStruction2 = true;
  f.textfl = u"A00 标准化、质量管理";
  f.TextBzmc = u" 名称 ";
  f.textenglish = u" Name ";
  f.TxtTempFbrq = u"2001-08-01";
  f.TxtTempSsrq = u"2001-2-30";
  f.Textbj = u"Q/HWT ";
  f.cmbCycd = u"MOD 修改";
  f.TextIso = u" ISO 9001 ";
  f.TextIsoEmc = u" Quality ";
  f.ChkBah = true;
  f.Textbah = u" 123 ";
  f.ChkDt = true;
  f.TextDtbzh = u" Q/HWT 001\u25002000 ";
  f.cmbIcstext = u"01.020 术语学(原则和协调配合) ";
  f.OptDouble = false;
  return f;
}

std::vector<Text> Names(const std::vector<Variable>& vars) {
  std::vector<Text> names;
  for (const auto& v : vars) names.push_back(v.first);
  return names;
}

TEST(RecordValues, EachVariableTakesItsRule) {
  auto vars = standardinfo::ComposeRecord(FilledFields(), WriterOrder::Wizard);
  const std::vector<Variable> expected{
      {u"IndustryName", u"某某公司"},
      {u"IndustryDm", u"HWT"},
      {u"ParNo", u"Q/HWT 001.2\u25002001"},
      {u"SymbolNo", u"Q/HWT"},
      {u"SequenceNo", u"001"},
      {u"PartNo", u"2"},
      {u"SortMark", u"A00 "},
      {u"ParName", u"名称"},
      {u"ParNameEng", u" Name "},
      {u"IssueDate", u"2001-08-01"},
      {u"ImplementDate", u"2001-2-30"},
      {u"IssueOrgan", u"某某公司"},
      {u"Tag", u"Q/HWT"},
      {u"ISO", u"MODISO 9001"},
      {u"InternationName", u"Quality"},
      {u"Records", u"BAH123"},
      {u"ReplaceNo", u"Q/HWT 001\u25002000"},
      {u"ICSSortMark", u"01.020 术语学(原则和协调配合)"},
      {u"Developer", u"Kestrova"},
      {u"Ver", u"20"},
      {u"DBPrint", u"F"},
  };
  EXPECT_EQ(vars, expected);
}

TEST(RecordValues, UnchosenOptionsStoreEmptyTexts) {
  auto f = FilledFields();
  f.OptStruction2 = false;
  f.cmbCycd = u" ";
  f.ChkBah = false;
  f.ChkDt = false;
  f.textfl.clear();
  f.OptDouble = true;
  auto vars = standardinfo::ComposeRecord(f, WriterOrder::Wizard);
  auto value = [&](std::u16string_view name) {
    for (const auto& v : vars)
      if (v.first == name) return v.second;
    return Text(u"<missing>");
  };
  for (auto name : {u"PartNo", u"ISO", u"InternationName", u"Records", u"ReplaceNo", u"SortMark"})
    EXPECT_EQ(value(name), u"") << word::ToUtf8(name);
  EXPECT_EQ(value(u"DBPrint"), u"T");

  f.ChkBah = true;
  f.Textbah = u"  ";
  vars = standardinfo::ComposeRecord(f, WriterOrder::Wizard);
  EXPECT_EQ(value(u"Records"), u"BAH");
}

TEST(RecordValues, WritersDifferOnlyInPartNoPlace) {
  auto wizard = Names(standardinfo::ComposeRecord(FilledFields(), WriterOrder::Wizard));
  auto dialog = Names(standardinfo::ComposeRecord(FilledFields(), WriterOrder::InfoDialog));
  ASSERT_EQ(dialog.size(), 21u);
  EXPECT_EQ(dialog[14], u"PartNo");
  EXPECT_EQ(dialog[13], u"InternationName");
  EXPECT_EQ(dialog[15], u"Records");
  std::erase(wizard, u"PartNo");
  std::erase(dialog, u"PartNo");
  EXPECT_EQ(wizard, dialog);
}

TEST(RecordReading, IsoAndFilingNumber) {
  auto mod = standardinfo::ReadIsoValue(u"MODISO 9001");
  EXPECT_EQ(mod.degreeIndex, 1);
  EXPECT_EQ(mod.number, u"ISO 9001");
  auto other = standardinfo::ReadIsoValue(u"XYZ123");
  EXPECT_EQ(other.degreeIndex, -1);
  EXPECT_EQ(other.number, u"123");
  EXPECT_EQ(standardinfo::ReadIsoValue(u"neqA").degreeIndex, -1);  // codes compare with case
  EXPECT_EQ(standardinfo::FilingNumberOf(u"BAH123"), u"123");
  EXPECT_EQ(standardinfo::FilingNumberOf(u"BAH"), u"");
}

TEST(RecordReading, ScanMatchesWithoutCaseAndStopsWhenAllSeen) {
  const std::vector<Variable> doc{
      {u"iso", u"IDT1"},      {u"Other", u"x"},     {u"REPLACENO", u""},  {u"Records", u"BAH9"},
      {u"PartNo", u"2"},      {u"internationname", u"N"}, {u"ICSSortMark", u"01"}, {u"ParNameEng", u"E"},
      {u"ISO", u"late"},
  };
  auto matches = standardinfo::ScanVariables(doc, standardinfo::DialogScannedNames());
  ASSERT_EQ(matches.size(), 7u);  // ends before the second ISO
  EXPECT_EQ(matches[0], (Variable{u"ISO", u"IDT1"}));
  EXPECT_EQ(matches[4].first, u"InternationName");

  // A document lacking one of the seven is walked to its end; a duplicate counts.
  const std::vector<Variable> partial{{u"ISO", u"a"}, {u"Iso", u"b"}, {u"ParNameEng", u"E"}};
  EXPECT_EQ(standardinfo::ScanVariables(partial, standardinfo::DialogScannedNames()).size(), 3u);
  auto loader = standardinfo::ScanVariables(doc, standardinfo::LoaderScannedNames());
  ASSERT_EQ(loader.size(), 2u);
  EXPECT_EQ(loader[1], (Variable{u"ParNameEng", u"E"}));
}

}  // namespace
