#include "structure/page_skeleton.h"

#include <gtest/gtest.h>

#include "standard_fixture.h"
#include "structure/bookmark_names.h"
#include "word/model/enums.h"
#include "word/model/units.h"

namespace structure {
namespace {

// A length in millimetres as a page setup keeps it: on whole twips.
float Mm(float mm) { return word::WholeTwips(word::MillimetersToPoints(mm)); }

using PageSkeletonTest = testing::NewDocumentTest;

struct ExpectedPage {
  int section;
  int sectionStart;
  float top, bottom, left, right, header, footer;
  float linesPage;
};

TEST_F(PageSkeletonTest, MakesFourSectionsWithTheirOwnPages) {
  BuildSkeleton(true);
  auto sections = Doc().Sections();
  ASSERT_EQ(sections.Count(), 4);
  const ExpectedPage pages[] = {
      {1, word::wd::kSectionNewPage, 9, 20, 25, 15, 0, 0, 47},
      {2, word::wd::kSectionOddPage, 31.5f, 23, 25, 20, 24, 17.5f, 43},
      {3, word::wd::kSectionOddPage, 31.5f, 23, 25, 20, 24, 17.5f, 43},
      {4, word::wd::kSectionEvenPage, 25, 24, 20, 20, 0, 0, 47},
  };
  for (const auto& e : pages) {
    SCOPED_TRACE(e.section);
    word::PageSetup ps = sections.Item(e.section).PageSetup();
    EXPECT_EQ(ps.SectionStart(), e.sectionStart);
    EXPECT_FLOAT_EQ(ps.TopMargin(), Mm(e.top));
    EXPECT_FLOAT_EQ(ps.BottomMargin(), Mm(e.bottom));
    EXPECT_FLOAT_EQ(ps.LeftMargin(), Mm(e.left));
    EXPECT_FLOAT_EQ(ps.RightMargin(), Mm(e.right));
    EXPECT_FLOAT_EQ(ps.HeaderDistance(), Mm(e.header));
    EXPECT_FLOAT_EQ(ps.FooterDistance(), Mm(e.footer));
    EXPECT_FLOAT_EQ(ps.PageWidth(), Mm(210));
    EXPECT_FLOAT_EQ(ps.PageHeight(), Mm(297));
    EXPECT_FLOAT_EQ(ps.CharsLine(), 45);
    EXPECT_FLOAT_EQ(ps.LinesPage(), e.linesPage);
    EXPECT_NE(ps.OddAndEvenPagesHeaderFooter(), 0);
    EXPECT_EQ(ps.DifferentFirstPageHeaderFooter(), 0);
    EXPECT_NE(ps.MirrorMargins(), 0);
    // One empty paragraph and the closing break.
    if (e.section < 4) {
      EXPECT_EQ(sections.Item(e.section).Range().Text(), u"\r\f");
    }
  }
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(PageSkeletonTest, SplittingLeavesTheInsertionPointAtTheStart) {
  SetupDocumentPage(m, true);
  CreateStandardSections(m);
  EXPECT_EQ(Sel().Start(), 0);
  EXPECT_EQ(Sel().End(), 0);
  EXPECT_EQ(Doc().Sections().Item(4).Range().Text(), u"\r");
}

TEST_F(PageSkeletonTest, PrintedOnOneSideHasNoMirrorMargins) {
  BuildSkeleton(false);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(Doc().Sections().Item(s).PageSetup().MirrorMargins(), 0);
}

TEST_F(PageSkeletonTest, BackCoverBookmarkSpansItsWholeFirstParagraphWhichStaysSelected) {
  BuildSkeleton(true);
  ASSERT_TRUE(Doc().Bookmarks().Exists(kBackCoverBookmark));
  word::Range bookmark = Doc().Bookmarks().Item(kBackCoverBookmark).Range();
  word::Range first = Doc().Sections().Item(4).Range().Paragraphs().Item(1).Range();
  EXPECT_EQ(bookmark.Start(), first.Start());
  EXPECT_EQ(bookmark.End(), first.End());
  EXPECT_LT(bookmark.Start(), bookmark.End());
  EXPECT_EQ(Sel().Start(), first.Start());
  EXPECT_EQ(Sel().End(), first.End());
}

TEST_F(PageSkeletonTest, BackCoverWithoutAFourthSectionIsReportedAndTouchesNothing) {
  SetupDocumentPage(m, true);
  Host().AnswerMessageBox(word::mb::kOk);
  SetupBackCoverSection(m);

  ASSERT_EQ(Boxes().size(), 1u);
  const auto& box = Boxes()[0];
  word::Text expected = word::DescriptionOf(word::err::kMemberMissing) + u"5941";
  EXPECT_EQ(box.prompt, expected);
  EXPECT_EQ(box.icon, 0);
  EXPECT_EQ(box.buttons, word::mb::kOkOnly);
  EXPECT_EQ(box.title, u"Tesmara");
  // The only section keeps the standard page; no back-cover bookmark lands on it.
  word::PageSetup ps = Doc().Sections().Item(1).PageSetup();
  EXPECT_FLOAT_EQ(ps.TopMargin(), Mm(31.5f));
  EXPECT_FLOAT_EQ(ps.LinesPage(), 43);
  EXPECT_FALSE(Doc().Bookmarks().Exists(kBackCoverBookmark));
}

}  // namespace
}  // namespace structure
