#include "structure/parts.h"

#include <gtest/gtest.h>

#include "standard_fixture.h"
#include "structure/bookmark_names.h"
#include "structure/page_skeleton.h"
#include "word/model/enums.h"

namespace structure {
namespace {

class PartsTest : public testing::NewDocumentTest {
 protected:
  void SetUp() override {
    SetupDocumentPage(m, true);
    CreateStandardSections(m);
  }
  word::Range SectionRange(int s) { return Doc().Sections().Item(s).Range(); }
  void SelectStartOf(int s) {
    word::Range r = SectionRange(s);
    r.Collapse(word::wd::kCollapseStart);
    r.Select();
  }
};

TEST_F(PartsTest, MarkedPartIsPresentAndSpansExactlyItsSection) {
  EXPECT_FALSE(PartPresent(Doc(), SectionRole::Foreword));
  SelectStartOf(2);
  MarkPart(Doc(), SectionRole::Foreword);
  EXPECT_TRUE(PartPresent(Doc(), SectionRole::Foreword));
  EXPECT_FALSE(PartPresent(Doc(), SectionRole::Contents));
  EXPECT_TRUE(Doc().Bookmarks().Item(u"BzSecQY3").Range().IsEqual(SectionRange(2)));

  SelectStartOf(1);
  GoToPart(Doc(), SectionRole::Foreword);
  EXPECT_EQ(Sel().Start(), SectionRange(2).Start());
  EXPECT_EQ(Sel().End(), SectionRange(2).End());
  EXPECT_EQ(CurrentSection(Doc()).Index(), 2);
}

TEST_F(PartsTest, PartTextEndsInFrontOfTheClosingBreak) {
  SelectStartOf(3);
  word::Range text = PartText(Doc());
  EXPECT_EQ(text.Start(), SectionRange(3).Start());
  EXPECT_EQ(text.End(), SectionRange(3).End() - 1);
  EXPECT_EQ(text.Text(), u"\r");
}

TEST_F(PartsTest, PartHoldsABookmarkOnlyWhenItLiesInsideThePart) {
  SelectStartOf(3);
  MarkPart(Doc(), SectionRole::Body);
  SelectStartOf(2);
  MarkPart(Doc(), SectionRole::Foreword);
  int inBody = SectionRange(3).Start();
  Doc().Bookmarks().Add(kLastLineBookmark, Doc().Range(inBody, inBody + 1));
  EXPECT_TRUE(PartHoldsBookmark(Doc(), SectionRole::Body, kLastLineBookmark));
  EXPECT_FALSE(PartHoldsBookmark(Doc(), SectionRole::Foreword, kLastLineBookmark));
}

TEST_F(PartsTest, GoingToAMissingPartRaises) {
  try {
    GoToPart(Doc(), SectionRole::Index);
    FAIL() << "no error";
  } catch (const word::Error& e) {
    EXPECT_EQ(e.Number(), word::err::kMemberMissing);
  }
}

}  // namespace
}  // namespace structure
