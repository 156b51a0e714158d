#include "structure/headers_footers.h"

#include <gtest/gtest.h>

#include "standard_fixture.h"
#include "structure/page_skeleton.h"
#include "word/model/enums.h"
#include "word/model/fields.h"
#include "word/model/frames.h"
#include "word/model/units.h"

namespace structure {
namespace {

using word::wd::kHeaderFooterEvenPages;
using word::wd::kHeaderFooterPrimary;

const word::Text kNumber = u"Q/HWT 001.1\u25002001";

class HeadersFootersTest : public testing::NewDocumentTest {
 protected:
  word::HeaderFooter Header(int section, int index) {
    return Doc().Sections().Item(section).Headers().Item(index);
  }
  word::HeaderFooter Footer(int section, int index) {
    return Doc().Sections().Item(section).Footers().Item(index);
  }
  // The story's text without the closing paragraph mark.
  static word::Text TextOf(const word::HeaderFooter& hf) {
    word::Text t = hf.Range().Text();
    while (!t.empty() && t.back() == u'\r') t.pop_back();
    return t;
  }
  void SelectStartOf(int section) {
    word::Range r = Doc().Sections().Item(section).Range();
    r.Collapse(word::wd::kCollapseStart);
    r.Select();
  }
};

class PrintModeTest : public HeadersFootersTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PrintModeTest, NewStandardCarriesNumberAndPageNumbersWhereTheyBelong) {
  const bool doubleSided = GetParam();
  BuildStandard(kNumber, doubleSided);
  ASSERT_EQ(Doc().Sections().Count(), 4);
  const int evenAlignment = doubleSided ? 0 : 2;

  // Foreword: its own headers with the number, in the header font.
  for (int index : {kHeaderFooterPrimary, kHeaderFooterEvenPages}) {
    SCOPED_TRACE(index);
    word::HeaderFooter header = Header(2, index);
    EXPECT_FALSE(header.LinkToPrevious());
    EXPECT_EQ(TextOf(header), kNumber);
    EXPECT_EQ(header.Range().ParagraphFormat().Alignment(),
              index == kHeaderFooterPrimary ? 2 : evenAlignment);
    EXPECT_EQ(header.Range().Font().NameFarEast(), u"黑体");
    EXPECT_EQ(header.Range().Font().NameAscii(), u"Times New Roman");
    EXPECT_FLOAT_EQ(header.Range().Font().Size(), 10.5f);
    // The body shows the same header through its link.
    EXPECT_TRUE(Header(3, index).LinkToPrevious());
    EXPECT_EQ(TextOf(Header(3, index)), kNumber);
  }

  // Footers: Roman from I in the foreword, Arabic from 1 in the body.
  struct Numbering {
    int section, style;
  };
  for (auto [section, style] : {Numbering{2, 1}, Numbering{3, 0}}) {
    for (int index : {kHeaderFooterPrimary, kHeaderFooterEvenPages}) {
      SCOPED_TRACE(section * 10 + index);
      word::HeaderFooter footer = Footer(section, index);
      EXPECT_FALSE(footer.LinkToPrevious());
      word::PageNumbers numbers = footer.PageNumbers();
      EXPECT_EQ(numbers.NumberStyle(), style);
      EXPECT_TRUE(numbers.RestartNumberingAtSection());
      EXPECT_EQ(numbers.StartingNumber(), 1);
      EXPECT_FALSE(numbers.IncludeChapterNumber());
      ASSERT_EQ(numbers.Count(), 1);
      EXPECT_EQ(numbers.Item(1).Alignment(), doubleSided ? 4 : 2);
      // The number's own paragraph: right on odd pages, mirrored on even ones.
      word::Range frame = footer.Range().Frames().Item(1).Range();
      EXPECT_EQ(frame.ParagraphFormat().Alignment(),
                index == kHeaderFooterPrimary ? 2 : evenAlignment);
      EXPECT_FLOAT_EQ(frame.ParagraphFormat().LeftIndent(), word::MillimetersToPoints(5));
      EXPECT_FLOAT_EQ(frame.ParagraphFormat().RightIndent(), word::MillimetersToPoints(5));
      EXPECT_EQ(frame.Font().NameFarEast(), u"宋体");
      EXPECT_FLOAT_EQ(frame.Font().Size(), 9);
      word::Field page = frame.Fields().Item(1);
      page.Update();
      EXPECT_EQ(page.Result().Text(), style == 1 ? u"I" : u"1");
      // The body's footer began as a copy of the foreword's: nothing of the
      // foreword's number is left beside its own.
      EXPECT_EQ(footer.Range().Frames().Count(), 1);
      EXPECT_EQ(TextOf(footer), page.Result().Text());
    }
  }

  // Cover and back cover: their own headers and footers, empty.
  for (int section : {1, 4}) {
    for (int index : {kHeaderFooterPrimary, kHeaderFooterEvenPages}) {
      SCOPED_TRACE(section * 10 + index);
      EXPECT_FALSE(Header(section, index).LinkToPrevious());
      EXPECT_FALSE(Footer(section, index).LinkToPrevious());
      EXPECT_EQ(TextOf(Header(section, index)), u"");
      EXPECT_EQ(TextOf(Footer(section, index)), u"");
      EXPECT_EQ(Footer(section, index).PageNumbers().Count(), 0);
      word::Borders borders = Header(section, index).Range().ParagraphFormat().Borders();
      EXPECT_EQ(borders.Item(word::wd::kBorderBottom).LineStyle(), 0);
    }
  }
  EXPECT_EQ(Header(4, kHeaderFooterEvenPages).Range().ParagraphFormat().Alignment(), 2);
  EXPECT_TRUE(Boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(BothSidesAndOneSide, PrintModeTest, ::testing::Bool());

TEST_F(HeadersFootersTest, EmptyNumberEmptiesBothHeaders) {
  BuildStandard(kNumber, true);
  SelectStartOf(2);
  SetSectionHeaders(m, false, true, u"");
  EXPECT_EQ(TextOf(Header(2, kHeaderFooterPrimary)), u"");
  EXPECT_EQ(TextOf(Header(2, kHeaderFooterEvenPages)), u"");
}

TEST_F(HeadersFootersTest, LinkedHeadersAreWrittenIntoTheSharedHeader) {
  BuildStandard(kNumber, true);
  // The body cut loose first, then linked again while writing a new number.
  Header(3, kHeaderFooterPrimary).SetLinkToPrevious(false);
  SelectStartOf(3);
  SetSectionHeaders(m, true, true, u"Q/X 2");
  EXPECT_TRUE(Header(3, kHeaderFooterPrimary).LinkToPrevious());
  EXPECT_EQ(TextOf(Header(2, kHeaderFooterPrimary)), u"Q/X 2");
  EXPECT_EQ(TextOf(Header(2, kHeaderFooterEvenPages)), u"Q/X 2");
}

TEST_F(HeadersFootersTest, RenumberingAFooterLeavesOnePageNumber) {
  BuildStandard(kNumber, true);
  SelectStartOf(3);
  SetSectionPageNumbers(m, false, false, false);
  for (int index : {kHeaderFooterPrimary, kHeaderFooterEvenPages}) {
    word::PageNumbers numbers = Footer(3, index).PageNumbers();
    ASSERT_EQ(numbers.Count(), 1);
    EXPECT_EQ(numbers.Item(1).Alignment(), 2);
  }
}

TEST_F(HeadersFootersTest, LinkedPageNumbersDoNotRestart) {
  BuildStandard(kNumber, true);
  SelectStartOf(3);
  SetSectionPageNumbers(m, true, true, true);
  for (int index : {kHeaderFooterPrimary, kHeaderFooterEvenPages}) {
    EXPECT_TRUE(Footer(3, index).LinkToPrevious());
    word::PageNumbers numbers = Footer(3, index).PageNumbers();
    EXPECT_FALSE(numbers.RestartNumberingAtSection());
    EXPECT_EQ(numbers.NumberStyle(), 1);
  }
}

TEST_F(HeadersFootersTest, ContinueAndRestartChangeOnlyTheCounting) {
  BuildStandard(kNumber, true);
  SelectStartOf(3);
  ContinuePageNumbering(m);
  for (int index : {kHeaderFooterPrimary, kHeaderFooterEvenPages}) {
    EXPECT_TRUE(Footer(3, index).LinkToPrevious());
    EXPECT_FALSE(Footer(3, index).PageNumbers().RestartNumberingAtSection());
  }
  SelectStartOf(2);
  Footer(2, kHeaderFooterPrimary).PageNumbers().SetRestartNumberingAtSection(false);
  Footer(2, kHeaderFooterPrimary).PageNumbers().SetStartingNumber(5);
  RestartPageNumbering(m);
  for (int index : {kHeaderFooterPrimary, kHeaderFooterEvenPages}) {
    word::PageNumbers numbers = Footer(2, index).PageNumbers();
    EXPECT_TRUE(numbers.RestartNumberingAtSection());
    EXPECT_EQ(numbers.StartingNumber(), 1);
    EXPECT_FALSE(Footer(2, index).LinkToPrevious());
  }
}

}  // namespace
}  // namespace structure
