// Deleting the optional pages: the section goes with all it holds, the end line
// comes back at the end of the nearest part before it, and nothing of the
// user's text goes with a page.
#include <gtest/gtest.h>

#include "optional_pages_fixture.h"

namespace structure {
namespace {

using testing::OptionalPagesTest;
using enum SectionRole;

constexpr char kFront[] = "BzSecFM1:\nBzSecQY3:|前    言|本标准由质量管理部提出。|\n";
constexpr char kBack[] = "封底:\n";

struct Deletion {
  const char* name;
  OptionalPage page;
  bool annexes, bibliography;
  SectionRole endLine;
  std::string sections;  // between the foreword and the back cover, afterwards
  // The nearest part before the page: text typed into its last paragraph, and
  // its bookmark stretched over the section in front of it.
  bool anchorTextAtEnd = false;
  bool anchorSpansTwoSections = false;
};

class DeletionTest : public OptionalPagesTest, public ::testing::WithParamInterface<Deletion> {};

TEST_P(DeletionTest, ThePageGoesAndTheEndLineComesBackBehindTheNearestPartBeforeIt) {
  const Deletion& c = GetParam();
  const OptionalPageInfo& page = InfoOf(c.page);
  if (c.annexes || c.page == OptionalPage::Annexes) AddAnnexes();
  if (c.bibliography || c.page == OptionalPage::Bibliography) InsertBibliographyPage(m);
  if (c.page == OptionalPage::Index) InsertIndexPage(m);
  DrawEndLineIn(c.endLine);
  for (SectionRole anchor : PartsBefore(c.page)) {
    if (!PartPresent(Doc(), anchor)) continue;
    if (c.anchorTextAtEnd) TypeInLastParagraphOf(anchor, u"末段");
    if (c.anchorSpansTwoSections) SpanSectionInFront(anchor);
    break;
  }
  const int sections = Doc().Sections().Count();
  Host().AnswerMessageBox(word::mb::kYes);
  DeleteOptionalPage(m, c.page);

  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].prompt, page.deleteQuestion);
  EXPECT_EQ(Boxes()[0].icon, word::mb::kExclamation);
  EXPECT_EQ(Boxes()[0].buttons, word::mb::kYesNo);
  EXPECT_EQ(Boxes()[0].title, u"Tesmara");
  EXPECT_EQ(Doc().Sections().Count(), sections - 1);
  EXPECT_EQ(Layout(), kFront + c.sections + kBack);
  EXPECT_FALSE(Doc().Bookmarks().Exists(page.positionBookmark));
  // Every field goes with its part; the annexes' stay while they do.
  EXPECT_EQ(AnnexFields(), c.annexes && c.page != OptionalPage::Annexes ? 3 : 0);
  EXPECT_TRUE(PageItem(page.pageWord, page.insertTag).Enabled);
  EXPECT_FALSE(PageItem(page.pageWord, page.deleteTag).Enabled);
  EXPECT_TRUE(BusyClosed());
}

INSTANTIATE_TEST_SUITE_P(
    Table, DeletionTest,
    ::testing::Values(
        Deletion{"AnnexesTakingTheEndLine", OptionalPage::Annexes, false, false, Annexes,
                 "BzSecZW5:|正文一|正文二|正文三|终结线|\n"},
        Deletion{"AnnexesLeaveTheBibliographysEndLine", OptionalPage::Annexes, false, true, Bibliography,
                 "BzSecZW5:|正文一|正文二|正文三|\nBzSecWX7:|参考文献||终结线|\n"},
        Deletion{"BibliographyGivesTheEndLineToTheAnnexes", OptionalPage::Bibliography, true, false, Bibliography,
                 "BzSecZW5:|正文一|正文二|正文三|\nBzSecFL6:|附录A|附录正文|终结线|\n"},
        Deletion{"BibliographyGivesTheEndLineToTheBody", OptionalPage::Bibliography, false, false, Bibliography,
                 "BzSecZW5:|正文一|正文二|正文三|终结线|\n"},
        Deletion{"IndexGivesTheEndLineToTheBibliography", OptionalPage::Index, true, true, Index,
                 "BzSecZW5:|正文一|正文二|正文三|\nBzSecFL6:|附录A|附录正文|\nBzSecWX7:|参考文献||终结线|\n"},
        Deletion{"IndexGivesTheEndLineToTheAnnexes", OptionalPage::Index, true, false, Index,
                 "BzSecZW5:|正文一|正文二|正文三|\nBzSecFL6:|附录A|附录正文|终结线|\n"},
        Deletion{"IndexGivesTheEndLineToTheBody", OptionalPage::Index, false, false, Index,
                 "BzSecZW5:|正文一|正文二|正文三|终结线|\n"},
        Deletion{"IndexWithoutTheEndLineLeavesItWhereItIs", OptionalPage::Index, false, false, Body,
                 "BzSecZW5:|正文一|正文二|正文三|终结线|\n"},
        // The end line goes in a paragraph of its own behind the text, in
        // front of the part's closing break: never onto the back cover.
        Deletion{"IndexGivesTheEndLineToABibliographyWhoseLastParagraphHoldsText", OptionalPage::Index, false, true,
                 Index, "BzSecZW5:|正文一|正文二|正文三|\nBzSecWX7:|参考文献||末段|终结线|\n", true},
        Deletion{"BibliographyGivesTheEndLineToABodyWhoseLastParagraphHoldsText", OptionalPage::Bibliography, false,
                 false, Bibliography, "BzSecZW5:|正文一|正文二|正文三|末段|终结线|\n", true},
        Deletion{"AnnexesGiveTheEndLineToABodyWhoseLastParagraphHoldsText", OptionalPage::Annexes, false, false,
                 Annexes, "BzSecZW5:|正文一|正文二|正文三|末段|终结线|\n", true},
        // A bookmark over more than one section: the end line goes to the
        // last of them, the part's own.
        Deletion{"IndexGivesTheEndLineToTheLastSectionOfABibliographyBookmark", OptionalPage::Index, true, true,
                 Index, "BzSecZW5:|正文一|正文二|正文三|\nBzSecFL6:|附录A|附录正文|\n?:|参考文献||末段|终结线|\n",
                 true, true}),
    [](const auto& c) { return std::string(c.param.name); });

// Each page inserted and deleted again leaves the standard as it was: no empty
// paragraph where the end line stood, numbering and headers as before.
TEST_F(OptionalPagesTest, InsertingAndDeletingAPageLeavesTheStandardAsItWas) {
  const std::string layout = Layout(), numbering = Numbering();
  const struct {
    OptionalPage page;
    void (*insert)(host::Module&);
  } pages[] = {{OptionalPage::Introduction, InsertIntroductionPage},
               {OptionalPage::Contents, InsertContentsPage},
               {OptionalPage::Bibliography, InsertBibliographyPage},
               {OptionalPage::Index, InsertIndexPage}};
  for (const auto& p : pages) {
    SCOPED_TRACE(word::ToUtf8(InfoOf(p.page).pageWord));
    p.insert(m);
    EXPECT_NE(Layout(), layout);
    Host().AnswerMessageBox(word::mb::kYes);
    DeleteOptionalPage(m, p.page);
    EXPECT_EQ(Layout(), layout);
    EXPECT_EQ(Numbering(), numbering);
  }
  // All four at once, deleted in another order.
  for (const auto& p : pages) p.insert(m);
  for (OptionalPage page : {OptionalPage::Bibliography, OptionalPage::Contents, OptionalPage::Index,
                            OptionalPage::Introduction}) {
    Host().AnswerMessageBox(word::mb::kYes);
    DeleteOptionalPage(m, page);
  }
  EXPECT_EQ(Layout(), layout);
  EXPECT_EQ(Numbering(), numbering);
}

TEST_F(OptionalPagesTest, AMissingPageIsNotDeletedAndNoLeavesEverythingAsItWas) {
  const std::string layout = Layout();
  for (const OptionalPageInfo& page : OptionalPages()) {
    SCOPED_TRACE(word::ToUtf8(page.pageWord));
    Host().AnswerMessageBox(word::mb::kOk);
    DeleteOptionalPage(m, page.page);
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().prompt, page.missingMessage);
    EXPECT_EQ(Boxes().back().icon, word::mb::kExclamation);
    EXPECT_EQ(Boxes().back().buttons, word::mb::kOkOnly);
    EXPECT_EQ(Layout(), layout);
  }
  InsertIndexPage(m);
  const std::string withIndex = Layout();
  Host().AnswerMessageBox(word::mb::kNo);
  DeleteOptionalPage(m, OptionalPage::Index);
  EXPECT_EQ(Layout(), withIndex);
  EXPECT_TRUE(PageItem(u"索引", u"索引2").Enabled);
  EXPECT_TRUE(BusyClosed());
}

TEST_F(OptionalPagesTest, AnEndLineWithNowhereToGoIsLeftToTheUser) {
  InsertBibliographyPage(m);
  Doc().Bookmarks().Item(u"BzSecZW5").Delete();
  EndLineItem().Enabled = false;
  Host().AnswerMessageBox(word::mb::kYes);
  Host().AnswerMessageBox(word::mb::kOk);
  DeleteOptionalPage(m, OptionalPage::Bibliography);

  ASSERT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[1].prompt, u"请在标准的最后一个要素之后，插入终结线！");
  EXPECT_EQ(Boxes()[1].icon, word::mb::kExclamation);
  EXPECT_EQ(Boxes()[1].buttons, word::mb::kOkOnly);
  EXPECT_FALSE(Doc().Bookmarks().Exists(kLastLineBookmark));
  EXPECT_TRUE(EndLineItem().Enabled);
  EXPECT_TRUE(BusyClosed());
}

// Inserted at the insertion point, a page is a section of its own between two
// paragraphs: the selected text stays, the user's text behind the cursor stays
// where it was, and deleting the page later takes none of it along and makes
// the section it was put into whole again.
class AtCursorTest : public OptionalPagesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AtCursorTest, APageInsertedAtTheCursorHoldsOnlyItsOwnParagraphs) {
  const bool pageExists = GetParam();  // else: the neighbours' bookmarks are lost
  if (pageExists)
    InsertBibliographyPage(m);
  else
    Doc().Bookmarks().Item(u"BzSecZW5").Delete();
  // 正文一 selected.
  word::Range first = Doc().Sections().Item(3).Range().Paragraphs().Item(1).Range();
  Doc().Range(first.Start(), first.End() - 1).Select();
  Host().AnswerMessageBox(word::mb::kYes);
  InsertBibliographyPage(m);

  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].prompt, pageExists ? u"参考文献页已存在!,是否仍要在当前位置插入参考文献页?"
                                          : u"因未知原因，标准中相应书签丢失，不能自动插入!\r\n"
                                            u"是否仍要在当前位置插入参考文献页?");
  EXPECT_EQ(Boxes()[0].icon, word::mb::kInformation);
  EXPECT_EQ(Boxes()[0].buttons, word::mb::kYesNo);
  // Without its bookmark the earlier page stays as text; the end line stays
  // where it was.
  const std::string before = std::string(kFront) + (pageExists ? "BzSecZW5!" : "?") + ":|正文一|\n";
  const std::string behind = pageExists ? "?:|正文二|正文三|\n?:|参考文献||终结线|\n" : "?:|正文二|正文三|终结线|\n";
  EXPECT_EQ(Layout(), before + "BzSecWX7:|参考文献||\n" + behind + kBack);

  Host().AnswerMessageBox(word::mb::kYes);
  DeleteOptionalPage(m, OptionalPage::Bibliography);
  EXPECT_EQ(Layout(), std::string(kFront) +
                          (pageExists ? "BzSecZW5:|正文一|正文二|正文三|\n?:|参考文献||终结线|\n"
                                      : "?:|正文一|正文二|正文三|终结线|\n") +
                          kBack);
  EXPECT_TRUE(BusyClosed());
}

INSTANTIATE_TEST_SUITE_P(Branches, AtCursorTest, ::testing::Bool(),
                         [](const auto& c) { return c.param ? "PageExists" : "BookmarksLost"; });

TEST_F(OptionalPagesTest, TheBusyBracketEndsWhenTheRunStopsForAMissingAnswer) {
  InsertIndexPage(m);
  EXPECT_THROW(InsertIndexPage(m), word::HostError);
  EXPECT_TRUE(BusyClosed());
  EXPECT_THROW(DeleteOptionalPage(m, OptionalPage::Index), word::HostError);
  EXPECT_TRUE(BusyClosed());
}

}  // namespace
}  // namespace structure
