// Fields, tables, frames, text boxes, footnotes, captions, tables of contents.
#include <gtest/gtest.h>

#include "word/model/application.h"
#include "word/model/captions.h"
#include "word/model/document.h"
#include "word/model/model_data.h"
#include "word/shell/options.h"
#include "word/shell/platform.h"
#include "word/model/units.h"

namespace {

struct Objects : ::testing::Test {
  word::Application app;
  word::Document& doc = app.Documents().Add();
  word::Selection& sel = doc.Selection();

  word::Field AddAtSelection(const word::Text& code) { return doc.Fields().Add(sel.Range(), -1, code); }
};

TEST_F(Objects, SeqFieldsCountResetRepeatAndHide) {
  struct Case {
    const char16_t* code;
    const char16_t* shows;
  };
  const Case cases[] = {
      {u"SEQ 表", u"1"},           {u"SEQ 表", u"2"},
      {u"SEQ 表 \\c", u"2"},       {u"SEQ 图", u"1"},
      {u"SEQ 表 \\r 5", u"5"},     {u"SEQ 表", u"6"},
      {u"SEQ 表 \\h\\r", u""},     {u"SEQ 表", u"1"},
      {u"SEQ 附录 \\h", u""},      {u"SEQ 附录 \\c \\* ALPHABETIC", u"A"},
      {u"SEQ 附录 \\* ALPHABETIC\\c", u"A"}, {u"SEQ 空 \\c \\* ALPHABETIC", u"0"},
  };
  std::vector<word::Field> fields;
  for (auto& c : cases) {
    fields.push_back(AddAtSelection(c.code));
    sel.TypeText(u"|");
  }
  doc.Fields().Update();
  for (std::size_t i = 0; i < fields.size(); ++i)
    EXPECT_EQ(fields[i].Result().Text(), cases[i].shows) << word::ToUtf8(cases[i].code);
  EXPECT_EQ(fields[0].Code(), u"SEQ 表");
  EXPECT_EQ(doc.Fields().Count(), static_cast<int>(fields.size()));
}

TEST_F(Objects, FieldAddLeavesTheSelectionBehindAndUpdateOnlyTouchesTheMainStory) {
  sel.TypeText(u"see ");
  auto f = AddAtSelection(u"MACROBUTTON NoMacro [点击此处输入]");
  EXPECT_EQ(f.Result().Text(), u"[点击此处输入]");
  EXPECT_EQ(sel.Start(), f.Result().End());
  auto header = doc.Sections()(1).Headers()(1).Range();
  auto hf = doc.Fields().Add(header, -1, u"SEQ x");
  AddAtSelection(u"SEQ x");
  doc.Fields().Update();
  EXPECT_EQ(hf.Result().Text(), u"1");
  EXPECT_EQ(doc.Range().Fields()(2).Result().Text(), u"1");
}

TEST_F(Objects, TableInAnEmptyParagraphAndRowsJoiningTheTableAbove) {
  sel.TypeText(u"before\r");
  doc.Paragraphs()(2).SetStyle(u"标题 1");
  auto t = doc.Tables().Add(sel.Range(), 2, 3);
  EXPECT_EQ(doc.Tables().Count(), 1);
  EXPECT_EQ(t.Rows().Count(), 2);
  EXPECT_EQ(t.Cell(1, 1).Range().Paragraphs()(1).Style().NameLocal(), u"标题 1");
  t.Cell(1, 2).Range().InsertBefore(u"x");
  EXPECT_EQ(t.Cell(1, 2).Range().Text(), u"x\r\a");
  // A paragraph follows the table; a table added there joins it.
  int after = t.Range().End();
  EXPECT_EQ(doc.Range().End(), after + 1);
  doc.Range(after, after).Select();
  EXPECT_FALSE(sel.Information(12));
  sel.MoveUp(4, 1);
  EXPECT_TRUE(sel.Information(12));
  int n = sel.Rows().Count() ? t.Rows().Count() + 1 : 1;
  sel.MoveDown(4, 1);
  auto joined = doc.Tables().Add(sel.Range(), 1, 1);
  EXPECT_EQ(joined.Id(), t.Id());
  EXPECT_EQ(t.Rows().Count(), 3);
  EXPECT_EQ(n, 3);
  auto cell = t.Cell(3, 1);
  doc.Bookmarks().Add(u"XBzLastLine", cell.Range());
  EXPECT_EQ(doc.Bookmarks()(u"XBzLastLine").Range().Text(), u"\r\a");
  cell.SetWidth(word::MillimetersToPoints(41.25f));
  cell.SetHeightRule(2);
  cell.Borders()(-2).SetVisible(false);
  app.Platform().Options().DefaultBorderLineWidth = 8;
  EXPECT_EQ(t.Rows().Last().HeightRule(), 2);
  // Deleting the row takes its bookmark along.
  t.Rows().Last().Delete();
  EXPECT_EQ(t.Rows().Count(), 2);
  EXPECT_FALSE(doc.Bookmarks().Exists(u"XBzLastLine"));
  EXPECT_THROW(doc.Tables().Add(sel.Range(), 0, 1), word::Error);
  EXPECT_THROW(doc.Range(0, 0).Rows().Delete(), word::Error);
}

TEST_F(Objects, FramesOnACollapsedRangeAndDeletedWithTheirBookmarks) {
  sel.TypeText(u"body");
  auto f = doc.Frames().Add(doc.Range(2, 2));
  EXPECT_EQ(doc.Paragraphs().Count(), 2);
  EXPECT_EQ(f.Range().Text(), u"\r");
  EXPECT_EQ(doc.Paragraphs()(2).Range().Text(), u"body\r");
  f.Range().InsertBefore(u"封面");
  doc.Bookmarks().Add(u"QBzFmBzName", doc.Range(0, 2));
  f.SetHorizontalPosition(-999995);
  f.SetRelativeHorizontalPosition(1);
  EXPECT_EQ(doc.Range(0, 1).Frames()(1).HorizontalPosition(), -999995);
  EXPECT_THROW(doc.Paragraphs()(2).Range().Frames()(1), word::Error);
  f.Delete();
  EXPECT_FALSE(doc.Bookmarks().Exists(u"QBzFmBzName"));
  EXPECT_EQ(doc.Range().Text(), u"body\r");
  EXPECT_EQ(doc.Frames().Count(), 0);
}

TEST_F(Objects, TextBoxHasItsOwnStoryAndShowsTheTextBoxBar) {
  sel.TypeText(u"anchor");
  auto box = doc.Shapes().AddTextbox(1, 10, 20, 100, 50);
  EXPECT_TRUE(app.Platform().CommandBars().Item(u"Text Box").Visible);
  box.TextFrame().TextRange().SetText(u"企业标准");
  doc.Bookmarks().Add(u"QBzFmQYMC", box.TextFrame().TextRange());
  box.Select();
  EXPECT_EQ(sel.StoryType(), 5);
  sel.SetOrientation(2);
  EXPECT_EQ(box.TextFrame().Orientation(), 2);
  EXPECT_EQ(doc.Paragraphs()(1).Range().ShapeRange().Count(), 1);
  doc.Shapes().AddLine(0, 0, 100, 0);
  EXPECT_EQ(doc.Shapes().Count(), 2);
  doc.Paragraphs()(1).Range().ShapeRange().Delete();
  EXPECT_EQ(doc.Shapes().Count(), 0);
}

TEST_F(Objects, FootnoteIndexesFollowDocumentOrder) {
  sel.TypeText(u"one two three");
  auto f1 = doc.Footnotes().Add(doc.Range(13, 13), u"1)", u"third");
  auto f2 = doc.Footnotes().Add(doc.Range(3, 3), u"2)", u"first");
  EXPECT_EQ(f2.Index(), 1);
  EXPECT_EQ(f1.Index(), 2);
  EXPECT_EQ(f2.Range().Text(), u"first");
  EXPECT_EQ(f2.Reference().Text(), u"2)");
  EXPECT_EQ(doc.Range().Text(), u"one2) two three1)\r");
  f2.Reference().Delete();
  EXPECT_EQ(doc.Footnotes().Count(), 1);
  EXPECT_EQ(f1.Index(), 1);
  try {
    doc.Footnotes().Add(f1.Range(), u"x");
    FAIL();
  } catch (const word::Error& e) {
    EXPECT_EQ(e.Number(), word::err::kFootnoteNotAllowed);
  }
  doc.Footnotes().Separator().SetText(u"──");
  EXPECT_EQ(doc.Footnotes().Separator().Text(), u"──");
}

TEST_F(Objects, CaptionNumbersFollowAnEarlierCaptionInsertedLater) {
  sel.TypeText(u"table one\r\rtable two\r");
  doc.Paragraphs()(4).Range().Select();
  sel.Collapse();
  sel.InsertCaption(u"表");
  EXPECT_EQ(doc.Paragraphs()(4).Range().Text(), u"表 1\r");
  EXPECT_EQ(doc.Paragraphs()(4).Style().NameLocal(), u"题注");
  EXPECT_EQ(sel.Start(), doc.Paragraphs()(4).Range().End() - 1);
  doc.Paragraphs()(2).Range().Select();
  sel.Collapse();
  sel.InsertCaption(u"表");
  EXPECT_EQ(doc.Paragraphs()(2).Range().Text(), u"表 1\r");
  EXPECT_EQ(doc.Paragraphs()(4).Range().Text(), u"表 2\r");
  EXPECT_THROW(sel.InsertCaption(u"没有"), word::Error);
  auto l = app.CaptionLabels().Add(u"附录表");
  EXPECT_EQ(app.CaptionLabels()(u"附录表").Name(), l.Name());
}

TEST_F(Objects, ContentsListExactlyItsStyles) {
  doc.Styles().Add(u"章");
  sel.TypeText(u"\r");
  for (auto [text, style] : {std::pair{u"Scope", u"章"}, {u"other", u"标题 1"}, {u"Terms", u"章"}}) {
    sel.TypeText(text);
    sel.SetStyle(style);
    sel.TypeParagraph();
  }
  doc.Range(0, 0).Select();
  auto toc = doc.TablesOfContents().Add(sel.Range(), u"章,1", false, true, true, true);
  EXPECT_EQ(toc.Range().Text(), u"Scope\t1\rTerms\t1\r");
  EXPECT_EQ(toc.Range().Paragraphs()(1).Style().NameLocal(), u"目录 1");
  sel.Collapse(0);
  EXPECT_EQ(sel.Start(), toc.Range().End());
  auto empty = doc.TablesOfContents().Add(sel.Range(), u"标准图题,1", false);
  EXPECT_EQ(empty.Range().Text(), u"未找到目录项。\r");
  EXPECT_EQ(doc.TablesOfContents().Count(), 2);
  EXPECT_EQ(doc.TablesOfContents()(1).HeadingStyles()(1).Style(), u"章");
  doc.TablesOfContents()(1).SetTabLeader(5);
  EXPECT_EQ(toc.TabLeader(), 5);
  toc.Delete();
  EXPECT_EQ(doc.TablesOfContents().Count(), 1);
}

TEST_F(Objects, DeletedParagraphsTakeTheirTextBoxesAndTheFramesInside) {
  sel.TypeText(u"a\rb\rc\r");
  // Boxes in paragraphs 1, 3 and 2, in that order: the one that stays sits between two that go.
  for (int at : {0, 4, 2}) {
    doc.Range(at, at).Select();
    doc.Shapes().AddTextbox(1, 0, 0, 10, 10);
  }
  auto last = doc.Shapes()(3).TextFrame().TextRange();
  last.SetText(u"x");
  int frame = doc.Frames().Add(last).Id();
  doc.Range(0, 4).Delete();
  EXPECT_EQ(doc.Range().Text(), u"c\r\r");
  EXPECT_EQ(doc.Shapes().Count(), 1);
  EXPECT_EQ(doc.Paragraphs()(1).Range().ShapeRange().Count(), 1);
  EXPECT_EQ(doc.Data().frames.count(frame), 0u);
}

TEST_F(Objects, PageNumbersAreFramedPageFieldsInTheSectionsStyle) {
  sel.InsertBreak(2);
  auto footer = doc.Sections()(2).Footers()(1);
  footer.SetLinkToPrevious(false);
  auto pn = footer.PageNumbers();
  pn.SetNumberStyle(1);
  pn.SetRestartNumberingAtSection(true);
  pn.SetStartingNumber(1);
  pn.Add(2, true);
  EXPECT_EQ(pn.Count(), 1);
  EXPECT_EQ(footer.Range().Frames()(1).Range().Text(), u"I\r");
  EXPECT_EQ(pn.Item(1).Alignment(), 2);
}

}  // namespace

namespace {

TEST_F(Objects, RangesInAStoryThatGoesAwayAreHarmless) {
  sel.InsertBreak(2);
  auto h = doc.Sections()(2).Headers()(1);
  h.SetLinkToPrevious(false);
  word::Range inHeader = h.Range();
  auto box = doc.Shapes().AddTextbox(1, 0, 0, 10, 10);
  word::Range inBox = box.TextFrame().TextRange();
  h.SetLinkToPrevious(true);
  box.Delete();
  EXPECT_EQ(inHeader.Start(), 0);
  EXPECT_EQ(inBox.Text(), u"");
  inBox.InsertAfter(u"x");  // lands in the main story, nothing breaks
  EXPECT_EQ(doc.Range().Text().substr(0, 1), u"x");
}

}  // namespace

namespace {

TEST_F(Objects, MissingMembersRaise5941) {
  auto t = doc.Tables().Add(sel.Range(), 1, 1);
  const std::function<void()> cases[] = {
      [&] { doc.Paragraphs()(99); },    [&] { t.Cell(2, 1); },
      [&] { doc.Sections()(2); },       [&] { doc.Frames()(1); },
      [&] { doc.Bookmarks()(u"none"); }, [&] { doc.Styles()(u"none"); },
      [&] { doc.Fields()(1); },         [&] { doc.Footnotes()(1); },
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    try {
      cases[i]();
      ADD_FAILURE() << "case " << i;
    } catch (const word::Error& e) {
      EXPECT_EQ(e.Number(), 5941) << "case " << i;
      EXPECT_FALSE(e.Description().empty());
    }
  }
}

}  // namespace
