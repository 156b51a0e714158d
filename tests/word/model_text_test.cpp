// Text, live positions, the selection's typing and moving commands.
#include <gtest/gtest.h>

#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/frames.h"
#include "word/model/paragraphs.h"
#include "word/model/font.h"
#include "word/model/paragraph_format.h"

namespace {

using word::Text;

struct Fixture : ::testing::Test {
  word::Application app;
  word::Document& doc = app.Documents().Add();
  word::Selection& sel = doc.Selection();
  // Three paragraphs: "aaa" "bbb" "ccc".
  void ThreeParagraphs() { sel.TypeText(u"aaa\rbbb\rccc"); }
};

using Text_ = Fixture;

TEST_F(Text_, InsertAtPMovesOnlyPositionsAfterP) {
  ThreeParagraphs();  // a a a \r b b b \r c c c \r : positions 0..11
  struct Case {
    int start, end, p;
    int wantStart, wantEnd;
  };
  for (auto c : {Case{2, 6, 4, 2, 8},    // p inside: grows
                 Case{4, 6, 4, 4, 8},    // starts at p: grows
                 Case{2, 4, 4, 2, 4},    // ends at p: does not grow
                 Case{4, 4, 4, 4, 4},    // collapsed at p: stays in front
                 Case{5, 7, 4, 7, 9},    // after p: moves
                 Case{0, 2, 4, 0, 2}}) { // before p: untouched
    word::Range r = doc.Range(c.start, c.end);
    doc.Range(c.p, c.p).InsertAfter(u"XY");
    EXPECT_EQ(r.Start(), c.wantStart) << c.start << "," << c.end;
    EXPECT_EQ(r.End(), c.wantEnd) << c.start << "," << c.end;
    doc.Range(c.p, c.p + 2).Delete();
  }
}

TEST_F(Text_, DeleteCollapsesInsideAndMovesAfter) {
  ThreeParagraphs();
  word::Range inside = doc.Range(5, 6), after = doc.Range(9, 10), spanning = doc.Range(1, 9);
  doc.Range(4, 8).Delete();  // "bbb\r"
  EXPECT_EQ(inside.Start(), 4);
  EXPECT_EQ(inside.End(), 4);
  EXPECT_EQ(after.Start(), 5);
  EXPECT_EQ(spanning.Start(), 1);
  EXPECT_EQ(spanning.End(), 5);
  EXPECT_EQ(doc.Range().Text(), u"aaa\rccc\r");
  EXPECT_EQ(doc.Paragraphs().Count(), 2);
}

TEST_F(Text_, CopiedRangesAreIndependentAndBothLive) {
  ThreeParagraphs();
  word::Range a = doc.Range(4, 7);
  word::Range b = a;
  b.Collapse(word::wd::kCollapseEnd);
  EXPECT_EQ(a.End(), 7);
  doc.Range(0, 0).InsertBefore(u"zz");
  EXPECT_EQ(a.Start(), 6);
  EXPECT_EQ(b.Start(), 9);
}

TEST_F(Text_, TypeTextTreatsCrLfAsOneBreakAndReplacesSelection) {
  sel.TypeText(u"one\r\ntwo\nthree\x0b" u"four");
  EXPECT_EQ(doc.Range().Text(), u"one\rtwo\rthree\x0b" u"four\r");
  EXPECT_EQ(doc.Paragraphs().Count(), 3);
  sel.SetRange(0, 3);
  sel.TypeText(u"1");
  EXPECT_EQ(doc.Paragraphs()(1).Range().Text(), u"1\r");
  EXPECT_EQ(sel.Start(), 1);
  EXPECT_EQ(sel.End(), 1);
}

TEST_F(Text_, TypedTextTakesTheInsertionPointsFormatting) {
  sel.TypeText(u"ab");
  doc.Range(0, 2).Font().SetBold(1);
  sel.SetRange(2, 2);
  sel.TypeText(u"c");
  EXPECT_EQ(doc.Range(2, 3).Font().Bold(), 1);
  sel.SetRange(3, 3);
  sel.Font().SetBold(0);
  sel.TypeText(u"d");
  EXPECT_EQ(doc.Range(3, 4).Font().Bold(), 0);
  EXPECT_EQ(doc.Range(0, 4).Font().Bold(), word::kUndefined);
}

TEST_F(Text_, TypeParagraphAtEndTakesNextStyleInsideKeepsStyle) {
  auto h = doc.Styles()(u"标题 1");
  sel.TypeText(u"Title");
  sel.SetStyle(u"标题 1");
  sel.TypeParagraph();
  EXPECT_EQ(doc.Paragraphs()(1).Style().NameLocal(), u"标题 1");
  EXPECT_EQ(doc.Paragraphs()(2).Style().NameLocal(), h.NextParagraphStyle());
  sel.SetRange(2, 2);
  sel.TypeParagraph();
  EXPECT_EQ(doc.Paragraphs()(1).Range().Text(), u"Ti\r");
  EXPECT_EQ(doc.Paragraphs()(1).Style().NameLocal(), u"标题 1");
  EXPECT_EQ(doc.Paragraphs()(2).Style().NameLocal(), u"标题 1");
}

// Enter at the end of a framed title whose text alone carries its font (as
// typed into a new paragraph after the font was set): the new paragraph
// keeps the frame and the paragraph format, and the next line typed takes
// the title's font, as its mark does. Enter in the middle keeps the text's
// own formats on both sides.
TEST_F(Text_, TypeParagraphAtTheEndCarriesTheParagraphsFormatting) {
  sel.TypeText(u"前");
  sel.TypeParagraph();
  word::Frames(&doc).Add(sel.Range());  // an empty framed paragraph in front of the last one
  sel.SetRange(2, 2);
  word::ParaProps centred;
  centred.alignment = 1;
  centred.lineSpacingRule = 4;
  centred.lineSpacing = 21;
  sel.ParagraphFormat().Apply(centred);
  word::FontProps title;
  title.nameFarEast = u"黑体";
  title.size = 16;
  title.bold = 1;
  sel.Font().Apply(title);
  sel.TypeText(u"第1部分");
  const int end = sel.End();
  sel.TypeText(u"：总则");
  sel.SetRange(end, end);
  sel.TypeParagraph();
  EXPECT_EQ(doc.Paragraphs()(2).Range().Text(), u"第1部分\r");
  sel.EndKey(word::wd::kLine);
  sel.TypeParagraph();
  sel.TypeText(u"第2部分：燃油滤清器");
  ASSERT_EQ(doc.Paragraphs().Count(), 5);
  EXPECT_EQ(doc.Paragraphs()(3).Range().Text(), u"：总则\r");
  EXPECT_EQ(doc.Paragraphs()(4).Range().Text(), u"第2部分：燃油滤清器\r");
  for (int i : {2, 3, 4}) {
    SCOPED_TRACE(i);
    word::Paragraph p = doc.Paragraphs()(i);
    EXPECT_EQ(p.Format().Alignment(), 1);
    EXPECT_FLOAT_EQ(p.Format().LineSpacing(), 21);
    EXPECT_EQ(p.Range().Frames().Count(), 1);
    EXPECT_EQ(p.Range().Font().NameFarEast(), u"黑体");
    EXPECT_FLOAT_EQ(p.Range().Font().Size(), 16);
    EXPECT_EQ(p.Range().Font().Bold(), 1);
  }
  EXPECT_EQ(doc.Paragraphs()(5).Range().Frames().Count(), 0);
}

TEST_F(Text_, InsertAfterAndBeforeExtendTheSelection) {
  sel.TypeText(u"mid");
  sel.SetRange(0, 3);
  sel.InsertAfter(u">");
  sel.InsertBefore(u"<");
  EXPECT_EQ(sel.Text(), u"<mid>");
}

TEST_F(Text_, CollapseRules) {
  ThreeParagraphs();
  doc.Paragraphs()(1).Range().Select();
  sel.Collapse(word::wd::kCollapseEnd);
  EXPECT_EQ(sel.Start(), 4);  // start of the next paragraph
  doc.Range().Select();
  sel.Collapse(word::wd::kCollapseEnd);
  EXPECT_EQ(sel.Start(), 11);  // stays before the final mark
  sel.SetRange(2, 6);
  sel.Collapse();
  EXPECT_EQ(sel.End(), 2);
}

TEST_F(Text_, MoveCountsTheStartOfTheCurrentUnit) {
  ThreeParagraphs();
  struct Case {
    int start, end, unit, count;
    int wantPos, wantMoved;
  };
  for (auto c : {Case{6, 6, 4, -1, 4, -1},   // inside: to its own start
                 Case{4, 4, 4, -1, 0, -1},   // at a start: to the previous one
                 Case{4, 8, 4, -1, 4, -1},   // not collapsed: collapsing counts
                 Case{6, 6, 4, 1, 8, 1},     // forward: next paragraph
                 Case{6, 6, 4, -5, 0, -2},   // stops at the story start
                 Case{6, 6, 1, -2, 4, -2},   // characters
                 Case{5, 7, 1, 1, 7, 1}}) {  // non-collapsed by a character: just collapses
    sel.SetRange(c.start, c.end);
    int moved = sel.Move(c.unit, c.count);
    EXPECT_EQ(sel.Start(), c.wantPos) << c.start << " " << c.count;
    EXPECT_EQ(sel.End(), c.wantPos);
    EXPECT_EQ(moved, c.wantMoved) << c.start << " " << c.count;
  }
  sel.SetRange(6, 6);
  sel.MoveStart(word::wd::kCharacter, -1);
  EXPECT_EQ(sel.Start(), 5);
  EXPECT_EQ(sel.End(), 6);
  sel.SetRange(6, 6);
  sel.MoveUp(word::wd::kParagraph, 1);
  EXPECT_EQ(sel.Start(), 4);
  sel.MoveDown(word::wd::kParagraph, 1);
  EXPECT_EQ(sel.Start(), 8);
}

TEST_F(Text_, DeleteNeverTakesTheFinalMark) {
  ThreeParagraphs();
  doc.Range().Delete();
  EXPECT_EQ(doc.Range().Text(), u"\r");
  sel.SetRange(0, 0);
  sel.Delete();
  EXPECT_EQ(doc.Range().Text(), u"\r");
}

TEST_F(Text_, JoiningParagraphsKeepsTheFirstsStyle) {
  ThreeParagraphs();
  doc.Paragraphs()(1).SetStyle(u"标题 1");
  sel.SetRange(3, 3);
  sel.Delete();  // the first paragraph's mark
  EXPECT_EQ(doc.Paragraphs()(1).Range().Text(), u"aaabbb\r");
  EXPECT_EQ(doc.Paragraphs()(1).Style().NameLocal(), u"标题 1");
}

TEST_F(Text_, UndoListGrowsWithEditsUpToItsLimitAndClears) {
  EXPECT_EQ(doc.UndoCount(), 0);
  sel.TypeText(u"x");
  EXPECT_GT(doc.UndoCount(), 0);
  doc.UndoClear();
  EXPECT_EQ(doc.UndoCount(), 0);
  // A long session keeps the latest edits only.
  const auto limit = static_cast<int>(word::model::kMaxUndoEntries);
  for (int i = 0; i < limit + 50; ++i) sel.TypeText(u"y");
  EXPECT_EQ(doc.UndoCount(), limit);
  EXPECT_EQ(doc.Content().Text().size(), static_cast<std::size_t>(limit + 50 + 2));
}

TEST_F(Text_, CopyPasteCarriesStylesBookmarksAndKeepsTargetDefinitions) {
  sel.TypeText(u"head\rbody");
  auto s = doc.Styles().Add(u"样式甲");
  s.Font().SetSize(20);
  doc.Styles()(u"正文").Font().SetSize(11);
  doc.Paragraphs()(1).SetStyle(u"样式甲");
  doc.Bookmarks().Add(u"书签", doc.Range(0, 4));
  doc.Range(0, 5).Copy();

  auto& other = app.Documents().Add();
  other.Styles()(u"正文").Font().SetSize(14);
  other.Selection().TypeText(u"x");
  other.Selection().Paste();
  EXPECT_EQ(other.Range().Text(), u"xhead\r\r");
  EXPECT_EQ(other.Selection().Start(), 6);
  EXPECT_EQ(other.Paragraphs()(1).Style().NameLocal(), u"样式甲");
  EXPECT_EQ(other.Styles()(u"样式甲").Font().Size(), 20);
  EXPECT_EQ(other.Styles()(u"正文").Font().Size(), 14);  // target's own wins
  EXPECT_EQ(other.Bookmarks()(u"书签").Range().Text(), u"head");
}

TEST_F(Text_, SelectWorksOnANonActiveDocument) {
  word::Document& first = doc;
  first.Selection().TypeText(u"old text");
  auto& second = app.Documents().Add();
  first.Range(0, 3).Select();
  EXPECT_EQ(&app.ActiveDocument(), &second);
  EXPECT_EQ(first.Selection().Text(), u"old");
}

}  // namespace
