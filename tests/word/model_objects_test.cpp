// Fields, tables, frames, text boxes, footnotes, captions, tables of contents.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "word/model/application.h"
#include "word/model/captions.h"
#include "word/model/document.h"
#include "word/model/footnotes.h"
#include "word/model/list_galleries.h"
#include "word/model/model_data.h"
#include "word/shell/options.h"
#include "word/shell/platform.h"
#include "word/model/units.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"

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
      {u"SEQ 表 \\", u"2"},  // a backslash that ends the code is a switch of its own, not a hang
  };
  std::vector<word::Field> fields;
  for (auto& c : cases) {
    fields.push_back(AddAtSelection(c.code));
    // Added, a field counts the fields of its sequence in front of it.
    EXPECT_EQ(fields.back().Result().Text(), c.shows) << word::ToUtf8(c.code);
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

TEST_F(Objects, AFieldWithAnEmptyResultKeepsItsPlaceWhenTextIsTypedAtIt) {
  // An annex heading's hidden counter, then Enter: it stays in the heading.
  sel.TypeText(u"附录");
  auto heading = AddAtSelection(u"SEQ 附录 \\h");
  sel.TypeParagraph();
  EXPECT_EQ(heading.Result().Start(), 2);
  EXPECT_EQ(doc.Paragraphs()(1).Range().Fields().Count(), 1);
  EXPECT_EQ(doc.Paragraphs()(2).Range().Fields().Count(), 0);
  // A caption typed behind a hidden field goes behind it, also in the saved file.
  auto hidden = AddAtSelection(u"SEQ 附录表 \\h\\r");
  sel.TypeText(u"表 ");
  auto letter = AddAtSelection(u"SEQ 附录 \\* ALPHABETIC\\c");
  EXPECT_EQ(hidden.Result().Start(), 3);
  EXPECT_EQ(letter.Result().Start(), 5);
  EXPECT_EQ(doc.Paragraphs()(2).Range().Text(), u"表 A\r");
  auto read = word::ooxml::ReadDocx(word::ooxml::WriteDocx(doc.Data(), u"t.docx"), u"t.docx");
  std::vector<std::pair<int, int>> results;
  for (auto& f : read->fields) results.emplace_back(f->result->Start(), f->result->End());
  EXPECT_EQ(results, (std::vector<std::pair<int, int>>{{2, 2}, {3, 3}, {5, 6}}));
}

// Where text goes among fields with an empty result at one place: behind
// those the insertion point was left behind, in front of those that begin a
// paragraph; and a deletion from a paragraph's start takes them along.
TEST_F(Objects, EmptyFieldsAtAParagraphStartBelongToItsText) {
  auto codes = [](const word::Range& r) {
    std::vector<word::Text> out;
    for (const word::Field& f : r.Fields().All()) out.push_back(f.Code());
    return out;
  };
  sel.TypeText(u"x\r");
  auto writeHeading = [&](const word::Text& name) {
    AddAtSelection(u"SEQ 附录 \\h " + name);
    AddAtSelection(u"SEQ 附录表 \\h\\r " + name);
    sel.TypeText(name);
    sel.TypeParagraph();
  };
  writeHeading(u"old");
  // A new heading written at the start of the old one keeps its own fields.
  const int oldStart = doc.Paragraphs()(2).Range().Start();
  doc.Range(oldStart, oldStart).Select();
  writeHeading(u"new");
  EXPECT_EQ(codes(doc.Paragraphs()(2).Range()), (std::vector<word::Text>{u"SEQ 附录 \\h new", u"SEQ 附录表 \\h\\r new"}));
  EXPECT_EQ(codes(doc.Paragraphs()(3).Range()), (std::vector<word::Text>{u"SEQ 附录 \\h old", u"SEQ 附录表 \\h\\r old"}));
  // So does text put in front of a paragraph through a range.
  const int at = doc.Paragraphs()(3).Range().Start();
  doc.Range(at, at).InsertBefore(u"\f");
  EXPECT_EQ(doc.Paragraphs()(3).Range().Fields()(1).Result().Start(), at + 1);
  // At the end of a paragraph's text, typing goes behind an empty field.
  sel.EndKey(word::wd::kStory);
  sel.TypeText(u"end");
  auto last = AddAtSelection(u"SEQ 末 \\h");
  const int mark = sel.Start();
  doc.Range(mark, mark).InsertBefore(u"!");
  EXPECT_EQ(last.Result().Start(), mark);
  // Deleting the paragraphs from the new heading's start leaves no field of theirs.
  doc.Range(doc.Paragraphs()(2).Range().Start(), doc.Paragraphs()(3).Range().End()).Delete();
  EXPECT_EQ(codes(doc.Content()), (std::vector<word::Text>{u"SEQ 末 \\h"}));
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
  sel.MoveUp(word::wd::kParagraph, 1);
  EXPECT_TRUE(sel.Information(12));
  int n = sel.Rows().Count() ? t.Rows().Count() + 1 : 1;
  sel.MoveDown(word::wd::kParagraph, 1);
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

// Deleting a row marks changed only the paragraphs it changes (the rows
// behind it, which move up), not every paragraph of the story, so that the
// next count of list numbers does not walk the whole story.
TEST_F(Objects, DeletingARowMarksOnlyTheRowsBehindItChanged) {
  word::Text many;
  for (int i = 0; i < 2000; ++i) many += u"text\r";
  sel.TypeText(many);
  auto t = doc.Tables().Add(sel.Range(), 4, 2);
  for (int r = 1; r <= 4; ++r) t.Cell(r, 1).Range().InsertBefore(word::Text(1, static_cast<char16_t>(u'0' + r)));
  doc.Range(t.Range().End(), t.Range().End()).InsertAfter(many);
  auto& story = doc.Data().main;
  story.TakeParaChanges();
  t.Rows().Item(2).Delete();
  EXPECT_EQ(t.Rows().Count(), 3);
  EXPECT_EQ(t.Cell(2, 1).Range().Text(), u"3\r\a");
  EXPECT_EQ(t.Cell(3, 1).Range().Text(), u"4\r\a");
  int marked = 0;
  for (const auto& span : story.TakeParaChanges().spans) marked += span.to - span.from;
  EXPECT_LE(marked, 12);  // the rows behind (three records each) and the row's place
}

// Cells are found where their table stands now, after paragraphs came and
// went in front of it and when two tables stand one after the other.
TEST_F(Objects, CellsAreFoundAfterParagraphsComeAndGoInFrontOfTheirTable) {
  sel.TypeText(u"a\rb\r");
  auto first = doc.Tables().Add(sel.Range(), 1, 1);
  first.Cell(1, 1).Range().InsertBefore(u"one");
  doc.Range(first.Range().End(), first.Range().End()).InsertAfter(u"gap\r");
  auto second = doc.Tables().Add(doc.Range(first.Range().End() + 4, first.Range().End() + 4), 2, 2);
  second.Cell(2, 2).Range().InsertBefore(u"x");
  EXPECT_EQ(second.Cell(2, 2).Range().Text(), u"x\r\a");
  doc.Range(0, 0).InsertAfter(u"p\rq\r");
  EXPECT_EQ(first.Cell(1, 1).Range().Text(), u"one\r\a");
  EXPECT_EQ(second.Cell(2, 2).Range().Text(), u"x\r\a");
  doc.Range(0, 8).Delete();  // the four paragraphs in front go
  EXPECT_EQ(first.Cell(1, 1).Range().Start(), 0);
  EXPECT_EQ(second.Cell(2, 2).Range().Text(), u"x\r\a");
  EXPECT_EQ(second.Rows().Count(), 2);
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

// A mark of several characters leaves room for the cursor inside it; a
// footnote added there goes behind the mark and leaves it whole.
TEST_F(Objects, AFootnoteAddedInsideAnotherMarkGoesBehindIt) {
  sel.TypeText(u"AB");
  auto first = doc.Footnotes().Add(doc.Range(1, 1), u"19）", u"first");
  auto second = doc.Footnotes().Add(doc.Range(2, 2), u"20）", u"second");
  EXPECT_EQ(doc.Range().Text(), u"A19）20）B\r");
  EXPECT_EQ(first.Reference().Text(), u"19）");
  EXPECT_EQ(second.Reference().Text(), u"20）");
  EXPECT_EQ(first.Index(), 1);
  EXPECT_EQ(second.Index(), 2);
}

// Footnotes added anywhere, inside marks too, keep every mark whole and stand
// in the order of their references, which finding the mark a place is inside
// relies on.
TEST_F(Objects, FootnotesAddedAnywhereStayInTheOrderOfTheirMarks) {
  sel.TypeText(u"abcdefghijklmnopqrstuvwxyz");
  std::mt19937 random(7);
  for (int i = 0; i < 150; ++i) {
    const int at = static_cast<int>(random() % static_cast<unsigned>(doc.Content().End()));
    doc.Footnotes().Add(doc.Range(at, at), word::Num(i) + u"）");
    if (i % 10 == 9) doc.Footnotes().All().front().Delete();
  }
  const auto& notes = doc.Data().footnotes;
  ASSERT_EQ(notes.size(), 135u);
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const auto& a = *notes[i]->reference;
    EXPECT_EQ(doc.Range(a.Start(), a.End()).Text(), notes[i]->mark) << i;
    if (i > 0) {
      EXPECT_GE(a.Start(), notes[i - 1]->reference->End()) << i;
    }
  }
}

TEST_F(Objects, AFootnoteMarkChangesInPlaceKeepingTheFootnote) {
  sel.TypeText(u"AB");
  auto f = doc.Footnotes().Add(doc.Range(1, 1), u"9）", u"见表 ");
  auto text = f.Range();
  auto field = doc.Fields().Add(word::Range(&doc, &text.StoryRef(), text.End(), text.End()), -1, u"SEQ 表");
  text = f.Range();
  word::Range(&doc, &text.StoryRef(), text.Start(), text.Start() + 1).Font().SetBold(1);
  const auto fmtBefore = text.StoryRef().FmtAt(0);
  const auto markFormat = doc.Data().main.FmtAt(1);
  f.SetReferenceMark(u"10）");
  EXPECT_EQ(doc.Footnotes().Count(), 1);
  EXPECT_EQ(doc.Range().Text(), u"A10）B\r");
  EXPECT_EQ(f.Reference().Text(), u"10）");
  EXPECT_EQ(doc.Data().main.FmtAt(1), markFormat);
  EXPECT_EQ(doc.Data().main.FmtAt(3), markFormat);
  EXPECT_EQ(f.Range().Text(), u"见表 1");
  EXPECT_EQ(word::Range(&doc, &text.StoryRef(), 0, 3).Text(), u"10）");
  EXPECT_EQ(field.Result().Text(), u"1");
  EXPECT_EQ(field.Result().Start(), 6);
  EXPECT_EQ(word::Range(&doc, &text.StoryRef(), 3, 4).Font().Bold(), 1);
  EXPECT_EQ(text.StoryRef().FmtAt(0), fmtBefore);
  EXPECT_THROW(f.SetReferenceMark(u""), word::Error);
}

// Marks changed all at once land as changed one by one: the text, its
// formats, the footnotes' own copies, and what stands around each mark
// (bookmarks over and behind it, the cursor behind it, marks next to each other).
TEST(FootnoteMarks, ChangedAtOnceAsOneByOne) {
  struct Built {
    word::Application app;
    word::Document& doc = app.Documents().Add();
    std::vector<word::Footnote> notes;
    std::vector<word::Text> marks;
    Built() {
      doc.Selection().TypeText(u"abcdefghijklmnopqrstuvwxyz");
      for (int i = 0; i < 12; ++i) {
        const int at = i < 2 ? 3 : 2 * i;  // the first two side by side
        notes.push_back(doc.Footnotes().Add(doc.Range(at, at), word::Num(9 + i) + u"）", u"note"));
        marks.push_back(word::Num(i % 3 == 0 ? 100 + i : 1 + i) + u"）");  // wider, narrower, the same
      }
      word::Range first = notes[3].Reference();
      doc.Bookmarks().Add(u"Over", doc.Range(first.Start() - 1, first.End()));
      doc.Bookmarks().Add(u"Behind", doc.Range(first.End(), first.End() + 1));
      word::Range last = notes.back().Reference();
      doc.Selection().SetRange(last.End(), last.End());
    }
  };
  Built batch, single;
  std::vector<std::pair<word::Footnote, word::Text>> changes;
  for (std::size_t i = 0; i < batch.notes.size(); ++i) changes.emplace_back(batch.notes[i], batch.marks[i]);
  batch.doc.Footnotes().SetReferenceMarks(changes);
  for (std::size_t i = 0; i < single.notes.size(); ++i) single.notes[i].SetReferenceMark(single.marks[i]);

  EXPECT_EQ(batch.doc.Range().Text(), single.doc.Range().Text());
  const auto batchFormats = batch.doc.Data().main.FmtSlice(0, batch.doc.Data().main.Size());
  const auto singleFormats = single.doc.Data().main.FmtSlice(0, single.doc.Data().main.Size());
  EXPECT_TRUE(std::equal(batchFormats.begin(), batchFormats.end(), singleFormats.begin(), singleFormats.end()));
  for (std::size_t i = 0; i < batch.notes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(batch.notes[i].Reference().Text(), batch.marks[i]);
    EXPECT_EQ(batch.notes[i].Reference().Start(), single.notes[i].Reference().Start());
    EXPECT_EQ(batch.notes[i].Range().Text(), u"note");
    const auto& a = batch.notes[i].Range().StoryRef();
    const auto& b = single.notes[i].Range().StoryRef();
    EXPECT_EQ(a.Slice(0, a.Size()), b.Slice(0, b.Size()));
  }
  for (const char16_t* name : {u"Over", u"Behind"}) {
    SCOPED_TRACE(word::ToUtf8(name));
    EXPECT_EQ(batch.doc.Bookmarks()(name).Range().Text(), single.doc.Bookmarks()(name).Range().Text());
  }
  EXPECT_EQ(batch.doc.Selection().Start(), single.doc.Selection().Start());

  // An empty mark is refused before anything changes.
  const word::Text before = batch.doc.Range().Text();
  changes[0].second = u"1）";
  changes[5].second = u"";
  EXPECT_THROW(batch.doc.Footnotes().SetReferenceMarks(changes), word::Error);
  EXPECT_EQ(batch.doc.Range().Text(), before);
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

// A renumbered caption of the same width keeps what stands around its number:
// a bookmark over the whole caption still ends behind the number, and a
// bookmark that starts right after it does not take the number in.
TEST_F(Objects, ARenumberedCaptionKeepsTheBookmarksAroundItsNumber) {
  sel.TypeText(u"one\r\rtwo\r");
  doc.Paragraphs()(4).Range().Select();
  sel.Collapse();
  sel.InsertCaption(u"表");
  const int end = doc.Paragraphs()(4).Range().End() - 1;
  doc.Bookmarks().Add(u"Whole", doc.Range(doc.Paragraphs()(4).Range().Start(), end));
  sel.TypeText(u"X");
  doc.Bookmarks().Add(u"After", doc.Range(end, end + 1));
  doc.Paragraphs()(2).Range().Select();
  sel.Collapse();
  sel.InsertCaption(u"表");
  EXPECT_EQ(doc.Paragraphs()(4).Range().Text(), u"表 2X\r");
  EXPECT_EQ(doc.Bookmarks()(u"Whole").Range().Text(), u"表 2");
  EXPECT_EQ(doc.Bookmarks()(u"After").Range().Text(), u"X");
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
  sel.Collapse(word::wd::kCollapseEnd);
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

// Updating the fields updates the tables of contents too, as a word
// processor's update of all fields does: a heading added since shows, and a
// renamed one. Updating the fields of a span without a table leaves them.
TEST_F(Objects, UpdatingTheFieldsUpdatesTheTablesOfContents) {
  sel.TypeText(u"\r");
  for (auto text : {u"范围", u"术语"}) {
    sel.TypeText(text);
    sel.SetStyle(u"标题 1");
    sel.TypeParagraph();
  }
  doc.Range(0, 0).Select();
  auto toc = doc.TablesOfContents().Add(sel.Range(), u"", true, false, false);
  auto figures = doc.TablesOfContents().Add(doc.Range(toc.Range().End(), toc.Range().End()), u"题注,1", false, false, false);
  EXPECT_EQ(toc.Range().Text(), u"范围\r术语\r");
  doc.Content().Paragraphs().Last().Range().InsertBefore(u"总则");
  doc.Content().Paragraphs().Last().SetStyle(u"标题 1");
  doc.Content().Paragraphs().Last().Range().InsertParagraphAfter();
  const int behind = figures.Range().End();
  const int term = behind + static_cast<int>(doc.Range(behind, doc.Content().End()).Text().find(u"术语"));
  doc.Range(term, term + 2).SetText(u"定义");

  const int end = doc.Content().End();
  doc.Range(end - 1, end - 1).Fields().Update();
  EXPECT_EQ(toc.Range().Text(), u"范围\r术语\r");
  doc.Fields().Update();
  EXPECT_EQ(toc.Range().Text(), u"范围\r定义\r总则\r");
  EXPECT_EQ(figures.Range().Text(), u"未找到目录项。\r");
}

TEST_F(Objects, ContentsEntriesCarryTheHeadingsNumbersAndARightTabWithTheLeader) {
  for (auto [style, format, index, numberStyle] : {std::tuple{u"章", u"%1  ", 6, 0}, {u"附录标题", u"附　录　%1", 7, 3}}) {
    auto tmpl = app.ListGalleries()(3).ListTemplates()(index);
    doc.Styles().Add(style);
    auto l = tmpl.ListLevels()(1);
    l.SetNumberFormat(format);
    l.SetNumberStyle(numberStyle);
    doc.Styles()(style).LinkToListTemplate(tmpl, 1);
  }
  sel.TypeText(u"\r");
  for (auto [text, style] : {std::pair{u"范围", u"章"}, {u"\v（规范性附录）\v钢材", u"附录标题"}}) {
    sel.TypeText(text);
    sel.SetStyle(style);
    sel.TypeParagraph();
  }
  doc.Range(0, 0).Select();
  auto toc = doc.TablesOfContents().Add(sel.Range(), u"章,1,附录标题,1", false);
  // The gallery's levels put a tab behind the number, as the entries do.
  EXPECT_EQ(toc.Range().Text(), u"1  \t范围\t1\r附　录　A\t\v（规范性附录）\v钢材\t1\r");
  // The text width of A4 with the default margins: 595.3 - 90 - 90 points.
  const float width = 595.3f - 180;
  auto tabs = [&](const word::Document& d) {
    std::vector<std::pair<float, int>> out;
    const auto& s = d.Data().main;
    for (std::size_t k = 0; k < 2; ++k)
      for (auto& t : word::model::ParaFormat(d.Data(), s.Para(k).paraFormat).tabStops.value_or(std::vector<word::TabStopData>{}))
        if (t.alignment == 2) out.emplace_back(t.position, t.leader);
    return out;
  };
  EXPECT_EQ(tabs(doc), (std::vector<std::pair<float, int>>{{width, 1}, {width, 1}}));
  toc.SetTabLeader(5);
  EXPECT_EQ(tabs(doc), (std::vector<std::pair<float, int>>{{width, 5}, {width, 5}}));
  EXPECT_THROW(toc.SetTabLeader(9), word::Error);
  // Saved and opened again: the same entries, tabs and leader.
  auto bytes = word::ooxml::WriteDocx(doc.Data(), u"t.docx");
  auto& again = app.Documents().Add(word::ooxml::ReadDocx(bytes, u"t.docx"), u"t.docx");
  EXPECT_EQ(again.TablesOfContents()(1).TabLeader(), 5);
  EXPECT_EQ(again.TablesOfContents()(1).Range().Text(), toc.Range().Text());
  EXPECT_EQ(tabs(again).size(), 2u);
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

// Merged cells are one cell spanning their grid columns: the contents that
// were not empty, one paragraph each, and the table's own outer borders.
TEST_F(Objects, MergedCellsSpanTheGridAndKeepWhatWasNotEmpty) {
  struct Case {
    std::vector<word::Text> cells;
    word::Text merged;
  };
  for (const Case& c : std::vector<Case>{{{u"", u"", u""}, u"\r\a"},
                                         {{u"a", u"", u""}, u"a\r\a"},
                                         {{u"", u"b", u""}, u"b\r\a"},
                                         {{u"a", u"", u"c"}, u"a\rc\r\a"}}) {
    auto& d = app.Documents().Add();
    auto t = d.Tables().Add(d.Range(0, 0), 2, 3);
    for (int col = 1; col <= 3; ++col) t.Cell(2, col).Range().InsertBefore(c.cells[static_cast<std::size_t>(col) - 1]);
    t.Rows().Last().Cells().Merge();
    const word::Text name = c.cells[0] + u"|" + c.cells[1] + u"|" + c.cells[2];
    ASSERT_EQ(t.Rows().Last().Cells().Count(), 1) << word::ToUtf8(name);
    EXPECT_EQ(t.Cell(2, 1).Range().Text(), c.merged) << word::ToUtf8(name);
    const auto& cell = d.Data().tables.at(t.Id()).cells[1][0];
    EXPECT_EQ(cell.merged, 2) << word::ToUtf8(name);
    EXPECT_EQ(cell.borders[3], d.Data().tables.at(t.Id()).borders[3]) << word::ToUtf8(name);
  }
}
