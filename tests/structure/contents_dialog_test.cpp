/*
 * Tests the contents dialog frmAddContent on a marked standard: the style list it builds for each
 * depth, how Ok makes the contents page at bookmark BzSecMC2 and fills it with tables of contents,
 * how opening presets the boxes from tables already in the document, and how a later Ok replaces
 * only the page's tables. Each test starts from a freshly built standard with the paragraph and
 * contents-title styles defined. Message boxes are answered ahead of time through Host(), and
 * Boxes() and itemStates record what the code showed and set.
 */
#include "structure/contents_dialog.h"

#include <gtest/gtest.h>

#include "marked_standard.h"
#include "styles/definers.h"
#include "word/shell/dialog_host.h"
#include "word/model/paragraphs.h"
#include "word/model/toc.h"

namespace structure {
namespace {

using word::Text;

// The arguments add clause levels: (0,0) gives only the five fixed styles, while (2,1) puts 条1 and
// 条2 after 章 and 附录条1 after 附录章, each paired with level 1.
TEST(ContentsStyleList, ListsEveryStyleAtLevelOneInItsFixedOrder) {
  EXPECT_EQ(ContentsStyleList(0, 0), u"前言标题,1,章,1,附录标题,1,附录章,1,参考标题,1");
  EXPECT_EQ(ContentsStyleList(2, 1), u"前言标题,1,章,1,条1,1,条2,1,附录标题,1,附录章,1,附录条1,1,参考标题,1");
}

class ContentsDialogTest : public testing::MarkedStandardTest {
 protected:
  void SetUp() override {
    BuildMarkedStandard();
    styles::DefineParaStyle(app);
    styles::DefineMcTitleStyle(app);
  }
  // Read from the document on every call, so counts and indices follow the latest edits.
  word::TablesOfContents Tables() { return Doc().TablesOfContents(); }
  word::CheckBox& Box(const char16_t* name) { return dialog().Controls<word::CheckBox>(name); }
  word::ComboBox& List(const char16_t* name) { return dialog().Controls<word::ComboBox>(name); }
  // Tests call this again after Ok to reach a dialog opened on the changed document, which then
  // reports UpdateMode.
  frmAddContent& dialog() { return Open<frmAddContent>(); }
  // A table of contents of these styles at the end of the body.
  void AddTable(const Text& styles) {
    // Collapsing the selected body text to its end and typing a paragraph gives the new table a
    // paragraph of its own behind the body's last one.
    GoToPart(Doc(), SectionRole::Body);
    PartText(Doc()).Select();
    Sel().Collapse(word::wd::kCollapseEnd);
    Sel().TypeParagraph();
    Tables().Add(Sel().Range(), styles, false, true);
  }
  // Joins the heading style names of the one-based table, each followed by ";", so a table built
  // from "章,1" gives "章;".
  Text HeadingStylesOf(int table) {
    Text all;
    word::HeadingStyles styles = Tables().Item(table).HeadingStyles();
    for (int i = 1; i <= styles.Count(); ++i) all += styles.Item(i).Style() + u";";
    return all;
  }
};

// Picking entry 1 of CmbT, whose default is 条1, makes the first table reach 条2; ticking ChKB adds
// a second table holding 标准表题 alone.
TEST_F(ContentsDialogTest, OkMakesTheContentsPageAndFillsItWithTheChosenTables) {
  EXPECT_FALSE(dialog().UpdateMode());
  for (auto name : {u"ChkT", u"ChkFT", u"ChkD", u"ChkFd", u"ChKB", u"ChkFb"}) EXPECT_FALSE(Box(name).Value());
  EXPECT_FALSE(List(u"CmbT").Enabled());
  Box(u"ChkT").UserClick();
  EXPECT_TRUE(List(u"CmbT").Enabled());
  EXPECT_EQ(List(u"CmbT").Text(), u"条1");
  List(u"CmbT").UserPick(1);
  Box(u"ChKB").UserClick();
  dialog().CommandButton1_Click();

  // The normal path shows no message box.
  EXPECT_TRUE(Boxes().empty());
  const word::Range page = Bookmark(u"BzSecMC2");
  EXPECT_EQ(page.Paragraphs().Item(1).Range().Text(), u"目    次\r");
  ASSERT_EQ(Tables().Count(), 2);
  EXPECT_EQ(HeadingStylesOf(1), u"前言标题;章;条1;条2;附录标题;附录章;参考标题;");
  EXPECT_EQ(HeadingStylesOf(2), u"标准表题;");
  for (int i = 1; i <= 2; ++i) {
    EXPECT_TRUE(Tables().Item(i).Range().InRange(page));
    EXPECT_EQ(Tables().Item(i).TabLeader(), 5);
  }
  EXPECT_EQ(itemStates, (std::vector<Text>{u"目次|目次1|on|更新目次内容", u"目次|目次2|on|"}));
}

// With BzSecQY3 gone and the question answered No, Ok shows exactly one prompt, leaves the text as
// it was, adds no table, records no item state and unloads the form.
TEST_F(ContentsDialogTest, DecliningThePageWithoutTheForewordsBookmarkAddsNothing) {
  Doc().Bookmarks().Item(u"BzSecQY3").Delete();
  const Text before = Doc().Content().Text();
  Host().AnswerMessageBox(word::mb::kNo);
  dialog().CommandButton1_Click();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].prompt,
            u"因未知原因，标准中相应书签丢失，不能自动插入!\r\n是否仍要在当节前插入目次页?\r\n（目次页应插在前言之前）");
  EXPECT_EQ(Doc().Content().Text(), before);
  EXPECT_EQ(Tables().Count(), 0);
  EXPECT_TRUE(itemStates.empty());
  EXPECT_FALSE(app.Platform().Forms().IsLoaded<frmAddContent>());
}

// The first table's deepest body clause 条3 sets CmbT and its annex clause 附录条2 ticks ChkFT with
// CmbFt at 条2; 标准图题 ticks ChkD and 附录表题 ticks ChkFb, while no table holds 附录图题 or 标准表题.
TEST_F(ContentsDialogTest, OpeningPresetsTheBoxesFromTheTablesThere) {
  AddTable(u"条3,1,附录条2,1");
  AddTable(u"标准图题,1");
  AddTable(u"附录表题,1");
  EXPECT_TRUE(Box(u"ChkT").Value());
  EXPECT_EQ(List(u"CmbT").Text(), u"条3");
  EXPECT_TRUE(Box(u"ChkFT").Value());
  EXPECT_EQ(List(u"CmbFt").Text(), u"条2");
  EXPECT_TRUE(Box(u"ChkD").Value());
  EXPECT_TRUE(Box(u"ChkFb").Value());
  EXPECT_FALSE(Box(u"ChkFd").Value());
  EXPECT_FALSE(Box(u"ChKB").Value());
}

// A first table of only a caption style and an annex clause still ticks ChkFT but leaves ChkT and
// ChkD clear.
TEST_F(ContentsDialogTest, AFirstTableOfCaptionsOrAnnexClausesTicksNoClauseOrFigureBox) {
  AddTable(u"标准图题,1,附录条2,1");
  EXPECT_FALSE(Box(u"ChkD").Value());
  EXPECT_FALSE(Box(u"ChkT").Value());
  EXPECT_TRUE(Box(u"ChkFT").Value());
}

TEST_F(ContentsDialogTest, AnUpdateReplacesOnlyTheContentsPagesTables) {
  dialog().CommandButton1_Click();
  AddTable(u"章,1");  // one the user placed in the body
  ASSERT_EQ(Tables().Count(), 2);
  EXPECT_TRUE(dialog().UpdateMode());
  Box(u"ChkFd").UserClick();
  dialog().CommandButton1_Click();

  // The page's two tables come first in document order, so the table in the body moves to index 3.
  ASSERT_EQ(Tables().Count(), 3);
  EXPECT_EQ(HeadingStylesOf(3), u"章;");
  EXPECT_EQ(HeadingStylesOf(2), u"附录图题;");
  EXPECT_TRUE(Tables().Item(2).Range().InRange(Bookmark(u"BzSecMC2")));
  // The page's tables take the middle dots; the user's keeps its own leader.
  for (int i : {1, 2}) EXPECT_EQ(Tables().Item(i).TabLeader(), 5);
  EXPECT_EQ(Tables().Item(3).TabLeader(), 1);
}

// Deleting all of the page but its last character leaves one paragraph; the update writes the
// title back in 目次标题 without showing any box.
TEST_F(ContentsDialogTest, AnUpdateGivesAPageReducedToItsBreakItsTitleBack) {
  dialog().CommandButton1_Click();
  const word::Range page = Bookmark(u"BzSecMC2");
  Doc().Range(page.Start(), page.End() - 1).Delete();
  ASSERT_EQ(Bookmark(u"BzSecMC2").Paragraphs().Count(), 1);
  dialog().CommandButton1_Click();

  EXPECT_TRUE(Boxes().empty());
  word::Paragraphs paragraphs = Bookmark(u"BzSecMC2").Paragraphs();
  EXPECT_EQ(paragraphs.Item(1).Range().Text(), u"目    次\r");
  EXPECT_EQ(paragraphs.Item(1).Style().NameLocal(), u"目次标题");
  ASSERT_EQ(Tables().Count(), 1);
  EXPECT_TRUE(Tables().Item(1).Range().InRange(Bookmark(u"BzSecMC2")));
}

// Renaming 目次标题 leaves no style of that name, so one report is shown and answered Ok; the title
// text is still written, with the table directly behind it.
TEST_F(ContentsDialogTest, AMissingTitleStyleIsReportedAndTheRestOfTheTitleIsWritten) {
  dialog().CommandButton1_Click();
  const word::Range page = Bookmark(u"BzSecMC2");
  Doc().Range(page.Start(), page.End() - 1).Delete();
  Doc().Styles().Item(u"目次标题").SetNameLocal(u"旧目次标题");
  Host().AnswerMessageBox(word::mb::kOk);
  dialog().CommandButton1_Click();

  ASSERT_EQ(Boxes().size(), 1u);
  word::Paragraphs paragraphs = Bookmark(u"BzSecMC2").Paragraphs();
  ASSERT_GE(paragraphs.Count(), 3);
  EXPECT_EQ(paragraphs.Item(1).Range().Text(), u"目    次\r");
  ASSERT_EQ(Tables().Count(), 1);
  const word::Range table = Tables().Item(1).Range();
  EXPECT_EQ(table.Start(), paragraphs.Item(1).Range().End());
  // Behind the table the empty paragraph and the page's last one, in 正文.
  word::Paragraphs after = Doc().Range(table.End(), Bookmark(u"BzSecMC2").End()).Paragraphs();
  ASSERT_EQ(after.Count(), 2);
  EXPECT_EQ(after.Item(1).Range().Text(), u"\r");
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(after.Item(i).Style().NameLocal(), u"正文");
}

// Opening in update mode puts the cursor at the start of the contents page;
// Cancel gives the selection back, the close box runs neither button and
// leaves the cursor there.
TEST_F(ContentsDialogTest, CancelGivesTheSelectionBackTheCloseBoxLeavesItOnThePage) {
  dialog().CommandButton1_Click();
  // The first pass closes with Cancel, the second with the close box; each opening in update mode
  // moves the cursor to the page start before closing.
  for (bool closeBox : {false, true}) {
    SCOPED_TRACE(closeBox);
    word::Range here = Bookmark(u"BzSecZW5");
    here.Collapse(word::wd::kCollapseEnd);
    here.Select();
    frmAddContent& f = dialog();
    EXPECT_EQ(Sel().Start(), Bookmark(u"BzSecMC2").Start());
    if (closeBox) {
      f.UserClose();
    } else {
      f.CommandButton2_Click();
    }
    EXPECT_FALSE(f.Loaded());
    EXPECT_EQ(Sel().Range().IsEqual(here), !closeBox);
    if (closeBox) {
      EXPECT_EQ(Sel().Start(), Bookmark(u"BzSecMC2").Start());
    }
  }
}

}  // namespace
}  // namespace structure
