// The cover's rules that need no document: name scaling, line breaks, the
// adoption text and the ICS code of a class item.
#include <gtest/gtest.h>

#include "standardinfo/cover_assembly.h"
#include "standardinfo/cover_tables.h"

namespace {

using standardinfo::ConvertLineBreaks;
using word::Text;

// Builds a name of the given length from one repeated character, since the scaling rules look only
// at the length.
Text NameOf(std::size_t length) { return Text(length, u'华'); }

TEST(CoverScaling, FollowsTheTableAtEveryStepAndBothEnds) {
  struct Case {
    std::size_t length;
    float enterprise, publisher;
  };
  // The heading shrinks from 16 characters on and stops at 40 from 36 on. The publisher name stays
  // at 100 up to 23 and drops from 24 until it reaches 62. The rows at 0 and 80 check both ends.
  const Case cases[] = {{0, 100, 100},  {15, 100, 100}, {16, 95, 100}, {17, 90, 100}, {19, 82, 100},
                        {20, 79, 100},  {23, 70, 100},  {24, 68, 96},  {25, 65, 92},  {26, 63, 89},
                        {27, 61, 85},   {29, 57, 79},   {30, 56, 77},  {32, 52, 71},  {33, 51, 70},
                        {34, 49, 67},   {35, 47, 65},   {36, 40, 62},  {80, 40, 62}};
  for (const Case& c : cases) {
    EXPECT_EQ(standardinfo::EnterpriseNameScaling(NameOf(c.length)), c.enterprise) << c.length;
    EXPECT_EQ(standardinfo::PublisherNameScaling(NameOf(c.length)), c.publisher) << c.length;
  }
}

TEST(CoverLineBreaks, EachLineEndBecomesAManualBreakAndLaterLinesLoseLeadingBlanks) {
  struct Case {
    Text in, out;
  };
  // CR LF, a lone CR and a lone LF each become \v. Blanks at the start of later lines are removed,
  // blanks before a break are kept, and trailing blanks at the end of the text are dropped, so "a
  // \r\n b \r\n c " gives "a \vb \vc".
  const Case cases[] = {
      {u"电子元器件", u"电子元器件"},
      {u"第一行\r\n  第二行", u"第一行\v第二行"},
      {u"a \r\n b \r\n c ", u"a \vb \vc"},
      // A lone CR keeps the character after it.
      {u"第一行\r第二行", u"第一行\v第二行"},
      {u"第一行\n第二行", u"第一行\v第二行"},
      // A line end with nothing behind it leaves no empty last line.
      {u"第一行\r\n", u"第一行"},
      {u"第一行\r\n   ", u"第一行"},
      {u"", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(ConvertLineBreaks(c.in), c.out);
}

TEST(CoverAdoption, NeedsADegreeAndAddsTheEnglishNameOnlyWhenGiven) {
  using standardinfo::ComposeAdoptionText;
  // The degree's text before its first blank becomes the suffix, and a blank English name is left
  // out. An empty or blank degree gives no text at all.
  EXPECT_EQ(ComposeAdoptionText(u"", u"ISO 9001", u"Quality"), u"");
  EXPECT_EQ(ComposeAdoptionText(u"   ", u"ISO 9001", u""), u"");
  EXPECT_EQ(ComposeAdoptionText(u"IDT 等同", u"ISO 9001", u""), u"ISO 9001,IDT");
  EXPECT_EQ(ComposeAdoptionText(u"MOD 修改", u"ISO 9001", u"  "), u"ISO 9001,MOD");
  EXPECT_EQ(ComposeAdoptionText(u"NEQ 非等效", u"ISO 9001", u"Quality systems"), u"ISO 9001,Quality systems,NEQ");
}

TEST(CoverIcsCode, IsTheTextBeforeTheFirstBlank) {
  using standardinfo::IcsCodeOf;
  // Takes the text before the first blank. The result is false when there is no blank or when the
  // blank comes first.
  EXPECT_EQ(IcsCodeOf(u"01.040.01 综合、术语学、标准化、文献(词汇)"), Text(u"01.040.01"));
  EXPECT_EQ(IcsCodeOf(u"01 综合"), Text(u"01"));
  EXPECT_FALSE(IcsCodeOf(u""));
  EXPECT_FALSE(IcsCodeOf(u"01.040.01"));
  EXPECT_FALSE(IcsCodeOf(u" 01.040.01 综合"));
}

TEST(CoverTables, HeadingAndPublisherTakeTheirScalingTheOtherLinesStayAtFullWidth) {
  using standardinfo::CoverFont;
  using standardinfo::CoverLine;
  // Only the heading and the publisher name take the scaling passed in; the name line stays at 100
  // whatever is passed. The frames' lines leave scaling unset.
  EXPECT_EQ(CoverFont(CoverLine::kEnterpriseHeading, 68).scaling, 68);
  EXPECT_EQ(CoverFont(CoverLine::kPublisherName, 96).scaling, 96);
  EXPECT_EQ(CoverFont(CoverLine::kName, 50).scaling, 100);
  // The frames' lines set only their names, size and weight.
  EXPECT_EQ(CoverFont(CoverLine::kMark).bold, 1);
  EXPECT_FALSE(CoverFont(CoverLine::kMark).scaling);
  EXPECT_EQ(CoverFont(CoverLine::kPublisherBlank).spacing, 9.5f);
  EXPECT_EQ(CoverFont(CoverLine::kPublisherIssue).position, 1.0f);
  EXPECT_EQ(standardinfo::CoverNumberParagraph(true).spaceBefore, 15.0f);
  EXPECT_EQ(standardinfo::CoverNumberParagraph(false).spaceBefore, 20.8f);
  EXPECT_EQ(standardinfo::CoverDateParagraph(2).alignment, 2);
  EXPECT_FALSE(standardinfo::CoverDateParagraph(0).lineSpacing);
}

}  // namespace
