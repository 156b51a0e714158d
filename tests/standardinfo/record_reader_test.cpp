/*
 * Checks that ReadRecord fills a wizard's InfoFields from a list of variable name and value pairs.
 * A record built by ComposeRecord from one wizard is read into a second, fresh wizard, and
 * composing again from that second wizard must give the same list. Variables that are absent leave
 * the controls as loaded and are each reported to the optional callback. Stored codes pick list
 * items, and the earlier-layout loader reads only its own shorter set.
 */
#include "standardinfo/record_reader.h"

#include "wizard_fixture.h"

namespace {

using namespace wizard_test;
using standardinfo::RecordReader;
using standardinfo::Variable;
using word::Text;

class RecordReaderTest : public WizardTest {
 protected:
  // Builds the record the info dialog would write from the fields' current values. The enterprise
  // name is pinned here, so the record does not depend on what the wizard took from its host.
  std::vector<Variable> WrittenBy(standardinfo::InfoFields& f) {
    auto values = f.Values();
    values.mEnterpriseName = u"华威公司";
    return standardinfo::ComposeRecord(values, standardinfo::WriterOrder::InfoDialog);
  }
};

TEST_F(RecordReaderTest, WhatTheWriterStoresReadsBackIntoTheSameFields) {
  auto& f = F();
  f.TextBzmc.SetText(u"企业标准编写规则");
  f.textenglish.SetText(u"Rules");
  f.TextDh.SetText(u"Q/HWT");
  f.TxtBzNo.SetText(u"001");
  f.OptStruction2.SetValue(true);
  f.TxtBzPart.SetText(u"2");
  f.Textbj.SetText(u"Q/HWT");
  f.TxtFbYear.SetText(u"2001");
  f.TxtFbMon.SetText(u"08");
  f.TxtFbDay.SetText(u"01");
  f.CmbDr.SetListIndex(0);
  f.textfl.SetListIndex(2);
  f.cmbIcsDl.SetListIndex(0);
  f.cmbIcstext.SetListIndex(1);
  f.cmbCycd.SetListIndex(2);
  f.TextIso.SetText(u"ISO 9001");
  f.TextIsoEmc.SetText(u"Quality");
  f.ChkBah.SetValue(true);
  f.Textbah.SetText(u"123");
  f.ChkDt.SetValue(true);
  f.TextDtbzh.SetText(u"Q/HWT 001-2000");
  f.Optsingle.SetValue(true);
  auto stored = WrittenBy(f);
  // Snapshot of the writer's fields, compared below with what the reader put into the second
  // wizard.
  auto before = f.Values();

  // A separate HostedApp gives a wizard that has never seen f, so every value asserted on g must
  // have come through the stored record.
  HostedApp other;
  auto& g = other.Wizard().Fields();
  auto asRead = standardinfo::ReadRecord(stored, g, RecordReader::kInfoDialog);
  auto after = g.Values();
  // The old number is built from code Q/HWT, sequence 001, part 2 after a dot, then U+2500 and the
  // issue year 2001.
  EXPECT_EQ(asRead.mOldNumber, u"Q/HWT 001.2\u25002001");
  // Optsingle was set on the writer, so the record reads back as single-sided.
  EXPECT_FALSE(asRead.mOldDoubleSided);
  EXPECT_EQ(WrittenBy(g), stored);
  EXPECT_EQ(after.textfl, before.textfl);
  EXPECT_EQ(after.cmbIcstext, before.cmbIcstext);
  // List index 2 of the degree box reads back as its full item text.
  EXPECT_EQ(after.cmbCycd, u"NEQ 非等效");
  EXPECT_EQ(g.TxtFbMon.Text(), u"08");
  EXPECT_EQ(g.IssueYear(), 2001);
}

TEST_F(RecordReaderTest, MissingVariablesLeaveTheControlsAsTheyWere) {
  auto& f = F();
  std::vector<Text> failed;
  // A record holding only an unrelated name; the lambda collects each variable name the reader
  // could not find.
  auto asRead = standardinfo::ReadRecord({{u"Other", u"x"}}, f, RecordReader::kInfoDialog,
                                         [&](word::TextView name) { failed.emplace_back(name); });
  EXPECT_EQ(f.Textbj.Text(), u"Q/");
  EXPECT_EQ(f.TextDh.Text(), u"Q/");
  EXPECT_EQ(f.TxtFbYear.Text(), u"");  // a missing date empties its boxes
  EXPECT_EQ(f.TxtTempSsrq.Text(), u"--");
  EXPECT_TRUE(f.OptDouble.Value());
  EXPECT_TRUE(asRead.mOldDoubleSided);
  // With nothing read, the old number is whatever Textbzh shows.
  EXPECT_EQ(asRead.mOldNumber, f.Textbzh.Text());
  // Reading this record through the info-dialog reader reports exactly nine failed names.
  EXPECT_EQ(failed.size(), 9u);
}

TEST_F(RecordReaderTest, StoredValuesSelectTheirItems) {
  auto& f = F();
  // Each stored code must select the matching item. "A01 " selects category A and a class item
  // starting with it. "XYZ123" leaves only "123" in TextIso and no degree. "BAH" ticks ChkBah with
  // an empty number. "01.040" selects both ICS lists. "x" gives single-sided printing.
  standardinfo::ReadRecord({{u"SortMark", u"A01 "},
                            {u"iso", u"XYZ123"},
                            {u"RECORDS", u"BAH"},
                            {u"ICSSortMark", u"01.040"},
                            {u"DBPrint", u"x"}},
                           f, RecordReader::kInfoDialog);
  EXPECT_EQ(f.CmbDr.Text(), u"A 综合");
  EXPECT_TRUE(f.textfl.Text().starts_with(u"A01 "));
  EXPECT_EQ(f.TextIso.Text(), u"123");
  EXPECT_EQ(f.cmbCycd.Text(), u"");
  EXPECT_TRUE(f.ChkBah.Value());
  EXPECT_EQ(f.Textbah.Text(), u"");
  EXPECT_EQ(f.cmbIcsDl.Text().substr(0, 2), u"01");
  EXPECT_TRUE(f.cmbIcstext.Text().starts_with(u"01.040"));
  EXPECT_TRUE(f.Optsingle.Value());
}

TEST_F(RecordReaderTest, TheLoaderReadsItsShortListAndAlwaysPrintsDoubleSided) {
  auto& f = F();
  f.Optsingle.SetValue(true);
  // The loader leaves TextDh at "Q/" despite SymbolNo, leaves TextIso empty for "IDT1", and sets
  // double-sided even though Optsingle was on and DBPrint is "F".
  standardinfo::ReadRecord({{u"SymbolNo", u"Q/XX"},
                            {u"ParNameEng", u"Eng"},
                            {u"ISO", u"IDT1"},
                            {u"replaceno", u"Q/A 1"},
                            {u"DBPrint", u"F"}},
                           f, RecordReader::kEarlierLayoutLoader);
  EXPECT_EQ(f.TextDh.Text(), u"Q/");
  EXPECT_EQ(f.textenglish.Text(), u"Eng");
  EXPECT_EQ(f.TextDtbzh.Text(), u"Q/A 1");
  EXPECT_EQ(f.TextIso.Text(), u"");
  EXPECT_TRUE(f.OptDouble.Value());
}

}  // namespace
