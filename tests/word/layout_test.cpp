// The pages of the word layer's layout: a document built on the model's data,
// laid out on the standard's page (A4, 43 lines of the grid, 45 characters).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "layout_fixture.h"
#include "ooxml_document_model.h"
#include "word/layout/page_filler.h"
#include "word/layout/page_geometry.h"
#include "word/layout/paragraph_lines.h"
#include "word/layout/page_layout.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/field_codes.h"
#include "word/model/kept_content.h"
#include "word/model/list_galleries.h"
#include "word/model/range.h"
#include "word/model/sections.h"
#include "word/model/selection.h"
#include "word/model/styles.h"
#include "word/model/toc.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"
#include "word/threads/thread_pool.h"

namespace {

using layout_test::Layout;
using layout_test::kFullLine;
using layout_test::kLine;
using layout_test::kTwoLines;
using word::Text;
using word::model::DocData;
using word::model::ParaEnd;

// The characters take the widths of the fonts they are set in (the tests'
// fonts: the Chinese one sets a character in an em, the Latin one an a in
// 0.444 of one).
TEST_F(Layout, LinesSnapToTheGridAndCharactersTakeTheWidthOfTheirFonts) {
  struct Case {
    const char* what;
    Text last;           // the paragraph behind 42 lines of text
    bool nextPage;
  } cases[] = {
      {"a full line is the 43rd", kFullLine, false},
      {"a line of 100 Latin letters too", Text(100, u'a'), false},
      {"45 characters make two lines, and a lone first line moves on", kTwoLines, true},
      {"so do 101 Latin letters", Text(101, u'a'), true},
      {"43 characters and two digits, a fifth of an em between them, fit", Text(43, u'字') + u"12", false},
      {"with three digits they make two lines", Text(43, u'字') + u"123", true},
  };
  for (const Case& c : cases) {
    Restart();
    Lines(42);
    Para(c.last);
    const int last = Last();
    Open();
    auto pages = Laid();
    EXPECT_EQ(pages.PageOfParagraph(last), c.nextPage ? 1 : 0) << c.what;
    EXPECT_EQ(pages.PageOfParagraph(0), 0) << c.what;
  }
}

TEST_F(Layout, KeepRulesAndPageBreaksMoveParagraphsOn) {
  // 42 lines, a heading kept with its text, then two lines of text.
  Lines(42);
  word::ParaProps keep;
  keep.keepWithNext = 1;
  Para(u"标题").paraFormat = Format(keep);
  const int heading = Last();
  word::ParaProps noWidowControl;
  noWidowControl.widowControl = 0;
  Para(kTwoLines).paraFormat = Format(noWidowControl);
  // A page break that opens a paragraph puts it on the next page.
  Para(u"\f附录");
  const int broken = Last();
  word::ParaProps before;
  before.pageBreakBefore = 1;
  Para(u"另起一页").paraFormat = Format(before);
  const int own = Last();
  // One that reaches a page's head anyway stays there, its text behind it,
  // as the break before it is saved.
  Lines(42);
  Para(u"\f附录二");
  const int atHead = Last();
  Para(u"附录二的正文");
  Open();
  auto pages = Laid();
  EXPECT_EQ(pages.PageOfParagraph(heading - 1), 0);
  EXPECT_EQ(pages.PageOfParagraph(heading), 1);
  EXPECT_EQ(pages.PageOfParagraph(broken), 2);
  EXPECT_EQ(pages.PageOfParagraph(own), 3);
  EXPECT_EQ(pages.PageOfParagraph(atHead - 1), 3);
  EXPECT_EQ(pages.PageOfParagraph(atHead), 4);
  EXPECT_EQ(pages.PageOfParagraph(atHead + 1), 4);
}

// A paragraph kept with the next stays with what the next one must put on
// its page by its own rules: where the next one moves on whole (widow and
// orphan control with two of three lines fitting, keep lines together), the
// heading goes with it; where it splits, the heading stays. As the office
// suite sets it, a heading also goes along with a paragraph that gives back a
// line that fits so as not to leave its last one alone.
TEST_F(Layout, AParagraphKeptWithTheNextFollowsTheNextOnesRules) {
  struct Case {
    const char* what;
    int lines;                  // the next paragraph's
    bool widowControl, keepTogether;
    int room;                   // lines of the page left for it behind the heading
    int page;                   // of the heading
  } cases[] = {
      {"two of three lines under widow control fit: all go, the heading with them", 3, true, false, 2, 1},
      {"two of three lines kept together fit: the heading goes along", 3, false, true, 2, 1},
      {"three of five under widow control stay, and the heading with them", 5, true, false, 3, 0},
      {"four of five fit, but the last may not stand alone: the office suite moves them all", 5, true, false, 4, 1},
      {"one line without rules stays, and the heading with it", 3, false, false, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    Lines(42 - c.room);
    word::ParaProps keep, rules;
    keep.keepWithNext = 1;
    rules.widowControl = c.widowControl ? 1 : 0;
    rules.keepTogether = c.keepTogether ? 1 : 0;
    Para(u"标题").paraFormat = Format(keep);
    const int heading = Last();
    Para(Text(static_cast<std::size_t>(44 * c.lines), u'字')).paraFormat = Format(rules);
    Open();
    EXPECT_EQ(Laid().PageOfParagraph(heading), c.page);
  }
}

// On the grid the text fills the grid's whole lines, and the body's rest
// below them (a page of 679.6 points holds 42 lines of 15.85) is left to
// the footnotes: a paragraph with spacing before it that would end in that
// rest goes on. At the head of a page the text flows on to, a paragraph
// leaves its spacing before out; behind a page break it keeps it.
TEST_F(Layout, TheTextFillsTheGridsWholeLinesAndLeavesItsSpacingOutAtTheHeadOfAPage) {
  Restart(true);
  Lines(41);
  word::ParaProps spaced, breaking;
  spaced.spaceBefore = 8;
  Para(kLine).paraFormat = Format(spaced);
  const int spacedAtFoot = Last();
  Lines(41);
  const int fullPage = Last();  // with the paragraph that went on, 42 lines
  breaking.pageBreakBefore = 1;
  breaking.spaceBefore = 8;
  Para(kLine).paraFormat = Format(breaking);
  const int broken = Last();
  Lines(40);
  Para(kLine);
  const int lastOfBroken = Last();  // the 42nd line: 8 points of spacing leave no room for it
  Open();
  auto pages = Laid();
  EXPECT_EQ(pages.PageOfParagraph(spacedAtFoot), 1);
  EXPECT_EQ(pages.PageOfParagraph(fullPage), 1);
  EXPECT_EQ(pages.PageOfParagraph(broken), 2);
  EXPECT_EQ(pages.PageOfParagraph(lastOfBroken), 3);
}

// How a paragraph's lines split over a page's foot: widow and orphan control
// leave no single line on either side, keep lines together moves the whole
// paragraph. The page of the paragraph after a full page's worth of lines
// behind it shows how many of its lines went on.
TEST_F(Layout, AParagraphSplitsOverAPageAsItsLineRulesSay) {
  struct Case {
    const char* what;
    int before;        // lines in front of it on its page (of 43)
    int lines;         // its own
    bool widowControl, keepTogether;
    int page;          // of its first line
    int markerPage;    // of a paragraph 41 lines behind it
  } cases[] = {
      {"without rules 3 of 4 lines stay, the 4th goes on alone", 40, 4, false, false, 0, 1},
      {"widow control sends a line along with the lone last one", 40, 4, true, false, 0, 2},
      {"2 of 3 lines fit: neither a lone last nor a lone first line, so all go", 41, 3, true, false, 1, 2},
      {"without rules 2 of 3 lines stay", 41, 3, false, false, 0, 1},
      {"keep lines together moves the whole paragraph", 41, 3, false, true, 1, 2},
      {"a paragraph that fits is not moved by its rules", 40, 3, true, true, 0, 1},
  };
  for (const Case& c : cases) {
    Restart();
    Lines(c.before);
    word::ParaProps rules;
    rules.widowControl = c.widowControl ? 1 : 0;
    rules.keepTogether = c.keepTogether ? 1 : 0;
    Para(Text(static_cast<std::size_t>(44 * c.lines), u'字')).paraFormat = Format(rules);
    const int split = Last();
    Lines(41);
    Para(u"标记");
    const int marker = Last();
    Open();
    auto pages = Laid();
    EXPECT_EQ(pages.PageOfParagraph(split), c.page) << c.what;
    EXPECT_EQ(pages.PageOfParagraph(marker), c.markerPage) << c.what;
  }
}

// Closing punctuation never begins a line: the character in front of it goes
// to the next line with it, and so does a whole run of such marks ("）。").
// Opening punctuation and letters may begin one.
// The line is five points short of the body, so that the narrowest marks
// (a closing quote: a fifth of an em) do not fit behind 44 characters.
TEST_F(Layout, ClosingPunctuationNeverBeginsALine) {
  struct Case {
    Text last;  // behind `before` characters (a full line)
    int firstLineEnd;
    int before = 44;
  } cases[] = {
      {u"。", 43}, {u"，", 43}, {u"、", 43}, {u"；", 43}, {u"：", 43}, {u"？", 43}, {u"！", 43},
      {u"）", 43}, {u"》", 43}, {u"】", 43}, {u"”", 43}, {u"’", 43},
      {u"字", 44}, {u"（", 44}, {u"“", 44}, {u"《", 44},
      // A run of closing marks goes along whole: behind 43 characters "）"
      // fits and "。" does not.
      {u"）。", 42, 43}, {u"”。", 42, 43}, {u"）”。", 41, 42},
  };
  for (const Case& c : cases) {
    Restart();
    word::ParaProps shorter;
    shorter.rightIndent = 5.f;
    Para(Text(static_cast<std::size_t>(c.before), u'字') + c.last).paraFormat = Format(shorter);
    Open();
    const float width = word::layout::GeometryOf(doc->Data().sections.front()->pageSetup).bodyWidth;
    word::layout::ParagraphMeasurer measurer(*doc);
    const word::layout::ParaLines lines = measurer.Lines(doc->Data().main, 0, width);
    ASSERT_EQ(lines.ends.size(), 2u) << word::ToUtf8(c.last);
    EXPECT_EQ(lines.ends[0], c.firstLineEnd) << word::ToUtf8(c.last);
  }
}

// A kept object in a line (a picture from another writer's file): one of a
// known size is as wide in the line as it is, and its line at least as high
// (on the grid, the whole lines that hold it, as the office suite sets it);
// one placed on the page (anchored) takes no room; one of no known size
// counts as a character. Behind 20 lines, the paragraph that holds it, then
// 40 lines: how many of them the body's 42 lines keep on the first page shows
// what it took.
TEST_F(Layout, AKeptObjectTakesItsRoomInItsLine) {
  struct Case {
    const char* what;
    Text before;  // in front of the object in its paragraph
    float width, height;
    bool anchored;
    int linesAfter;
    bool exact = false;  // the paragraph's line spacing: exactly 14 points
  } cases[] = {
      {"100 points high: seven lines of the grid", u"", 150, 100, false, 15},
      {"10 points high: one line", u"", 15, 10, false, 21},
      {"anchored: its paragraph's one line", u"", 150, 100, true, 21},
      {"of no known size: one line", u"", 0, 0, false, 21},
      {"behind two lines of text only its own line grows", kFullLine + kFullLine, 150, 100, false, 13},
      {"100 points wide behind 40 characters: on a line of its own", Text(40, u'字'), 100, 10, false, 20},
      {"anchored behind them: on their line", Text(40, u'字'), 100, 10, true, 21},
      {"of no known size: as one character on their line", Text(40, u'字'), 0, 0, false, 21},
      {"in exact spacing on the grid: seven lines all the same", u"", 150, 100, false, 15, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart(true);
    Lines(20);
    auto object = std::make_shared<word::model::KeptXml>();
    object->width = c.width;
    object->height = c.height;
    object->anchored = c.anchored;
    word::FontProps format;
    format.object = object;
    data->fonts.resize(1);
    data->fonts.push_back(format);
    data->main.Append(c.before, 0);
    data->main.Append(word::model::kObjectChar, static_cast<std::uint32_t>(data->fonts.size() - 1));
    word::ParaProps exact;
    exact.lineSpacingRule = 4;
    exact.lineSpacing = 14;
    Para(u"").paraFormat = c.exact ? Format(exact) : 0;
    Lines(40);
    Open();
    auto pages = Laid();
    int after = 0;
    while (after < 40 && pages.PageOfParagraph(21 + after) == 0) ++after;
    EXPECT_EQ(after, c.linesAfter);
  }
}

TEST_F(Layout, SectionsStartOnTheirPagesAndNumberAsTheyShow) {
  Para(u"封面");
  Section(4, 1, true);  // the front matter: odd page, Roman from I
  const int front = Last() + 1;
  Lines(50);
  const int frontEnd = Last();
  Section(4, 0, true);  // the body: odd page, Arabic from 1
  const int body = Last() + 1;
  Lines(10);
  Section(4);           // odd page, numbers going on: a blank page 2 stands before it
  const int annex = Last() + 1;
  Para(u"附录");
  Section(0);           // runs on, on the same page
  const int runOn = Last() + 1;
  Para(u"接续");
  Section(3);           // even page: 4 follows 3 straight away
  const int even = Last() + 1;
  Para(u"封底");
  Open();
  auto pages = Laid();
  auto shown = [&](int k) { return pages.NumberText(pages.PageOfParagraph(k)); };
  EXPECT_EQ(shown(front), u"I");
  EXPECT_EQ(shown(frontEnd), u"II");
  EXPECT_EQ(shown(body), u"1");
  EXPECT_EQ(shown(annex), u"3");
  EXPECT_TRUE(pages.pages[static_cast<std::size_t>(pages.PageOfParagraph(annex)) - 1].blank);
  EXPECT_EQ(pages.PageOfParagraph(runOn), pages.PageOfParagraph(annex));
  EXPECT_EQ(shown(even), u"4");
}

TEST_F(Layout, AFootnoteTakesItsLinesFromTheFootOfItsReferencesPage) {
  // A footnote in the first line takes lines from the foot of its page.
  Para(kLine);
  Lines(42);
  const int lastOfPage = Last();
  Open();
  auto& d = doc->Data();
  auto note = std::make_unique<word::model::FootnoteData>();
  note->mark = u"1）";
  note->reference = doc->Editor().NewAnchor(&d.main, 1, 2);
  note->text = std::make_unique<word::model::Story>();
  note->text->type = 2;
  ooxml_test::AddParagraph(d, *note->text, u"1）脚注的文字。", u"正文");
  EXPECT_EQ(Laid().PageOfParagraph(lastOfPage), 0);
  d.footnotes.push_back(std::move(note));
  EXPECT_EQ(Laid().PageOfParagraph(lastOfPage), 1);
}

// Footnotes as the office suite sets them under a standard's body page (the
// grid's pitch of 15.85 points, 679.6 points of body): the first line of a
// note as high as its number makes it, the others as the note's own 9-point
// text, and the separator's room above them. The lines of text it leaves
// above notes of each size, as its renderings show them; a separator of the
// document's own text (the standard's line in the body's style) changes
// nothing: the office suite draws its own line in its place.
TEST_F(Layout, FootnotesTakeTheRoomTheOfficeSuiteGivesThem) {
  struct Case {
    int notes, linesEach, linesAbove;
  } cases[] = {{1, 1, 41}, {8, 1, 34}, {7, 1, 35}, {1, 4, 38}, {3, 2, 37}, {4, 2, 35},
               {2, 3, 37}, {3, 3, 34}, {3, 4, 32}, {2, 5, 34}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.notes << " notes of " << c.linesEach << " lines");
    Restart(true);
    Lines(60);
    Open();
    auto& d = doc->Data();
    for (int i = 0; i < c.notes; ++i) {
      auto note = std::make_unique<word::model::FootnoteData>();
      note->mark = word::Num(i + 1) + u"）";
      note->reference = doc->Editor().NewAnchor(&d.main, i, i + 1);
      note->text = std::make_unique<word::model::Story>();
      note->text->type = 2;
      // 9-point characters, 51 to a line of the body's width.
      ooxml_test::AddParagraph(d, *note->text, Text(51 * c.linesEach - 20, u'注'), u"脚注文本");
      d.footnotes.push_back(std::move(note));
    }
    auto pages = Laid();
    EXPECT_EQ(pages.PageOfParagraph(c.linesAbove - 1), 0);
    EXPECT_EQ(pages.PageOfParagraph(c.linesAbove), 1);
    if (c.notes != 1 || c.linesEach != 1) continue;
    doc->Footnotes().Separator().SetText(Text(13, u'\u2500'));
    pages = Laid();
    EXPECT_EQ(pages.PageOfParagraph(c.linesAbove - 1), 0);
    EXPECT_EQ(pages.PageOfParagraph(c.linesAbove), 1);
  }
}

TEST_F(Layout, ARowIsAsTallAsItsTallestCellAndPlacedFramesStandAside) {
  Lines(39);
  // A framed paragraph placed on the page takes no room.
  Para(u"框中文字").frameId = 7;
  word::model::FrameData onThePage;
  onThePage.id = 7;
  onThePage.relativeVerticalPosition = 1;
  data->frames[7] = onThePage;
  // One row: three paragraphs in its first cell, one in its second.
  word::model::TableData table;
  table.rows.resize(1);
  word::model::CellData cellData;
  cellData.width = 200;
  table.cells = {{cellData, cellData}};
  data->tables[3] = table;
  Cell(u"一", 1, 1, ParaEnd::Paragraph);
  Cell(u"二", 1, 1, ParaEnd::Paragraph);
  Cell(u"三", 1, 1);
  const int row = Last() - 2;
  Cell(u"甲", 1, 2);
  Cell(u"", 1, 0, ParaEnd::RowEnd);
  Para(u"表后");
  const int behind = Last();
  Open();
  auto pages = Laid();
  EXPECT_EQ(pages.PageOfParagraph(row), 0);      // lines 40 to 42
  EXPECT_EQ(pages.PageOfParagraph(behind), 1);   // the 43rd line is the row's rule
}

// A row without rules that keep it whole breaks over a page line by line
// within its cells, as the word processor breaks rows by default: a row of
// nine lines (beside a cell of one) behind 40 lines of the page puts two of
// them there, behind the half point of its rule, and seven on the next
// page; 35 lines behind the table fill that page. A row of exact height
// goes whole, and one taller than a page breaks over as many as it needs.
// A row that may not split goes whole to the next page; one taller than a
// page goes to the next page's head all the same and breaks over the pages
// from there, as the office suite sets it.
TEST_F(Layout, ATableRowBreaksOverAPageLineByLineWithinItsCells) {
  struct Case {
    const char* what;
    int lines;          // of the row's long cell
    int heightRule;     // the row's
    bool cantSplit;
    int rowPage, markerPage;
  } cases[] = {
      {"nine lines: two stay, seven go on", 9, 0, false, 0, 1},
      {"the same row of exact height goes whole", 9, 2, false, 1, 2},
      {"the same row that may not split goes whole", 9, 0, true, 1, 2},
      {"ninety-five lines break over four pages", 95, 0, false, 0, 3},
      {"ninety-five that may not split go on to break from the next page's head", 95, 0, true, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    Lines(40);
    word::model::TableData table;
    table.rows.resize(1);
    table.rows[0].heightRule = c.heightRule;
    table.rows[0].height = 9 * 15.99f;
    table.rows[0].cantSplit = c.cantSplit;
    word::model::CellData narrow, wide;
    narrow.width = 60;
    wide.width = 200;  // 18 characters a line, behind its margins
    table.cells = {{narrow, wide}};
    data->tables[3] = table;
    Cell(u"一", 1, 1);
    const int row = Last();
    Cell(Text(static_cast<std::size_t>(18 * c.lines), u'字'), 1, 2);
    Cell(u"", 1, 0, ParaEnd::RowEnd);
    Lines(35);
    Para(u"标记");
    const int marker = Last() - 1;
    Open();
    auto pages = Laid();
    EXPECT_EQ(pages.PageOfParagraph(row), c.rowPage);
    EXPECT_EQ(pages.PageOfParagraph(marker), c.markerPage);
  }
}

// Heading rows, the consecutive ones at a table's top, stand again at the
// head of each page the table runs on to and take their room there; and they
// go on to the next page with the first row behind them where it puts
// nothing on their page. As the office suite sets them, a heading row below
// the top one repeats nothing, and neither do heading rows that are the whole
// table. Here 80 rows of one line, 41 to a page, and a paragraph behind them.
TEST_F(Layout, HeadingRowsStandAgainAtTheHeadOfEachPageTheTableRunsOnTo) {
  struct Case {
    const char* what;
    int before;          // lines in front of the table
    int firstHeading;    // the first heading row (from 1; 0 none)
    int headings;        // heading rows from it on
    int tablePage, behindPage;
  } cases[] = {
      {"no heading rows: 41 rows, then 39 and the paragraph", 0, 0, 0, 0, 1},
      {"two heading rows take their room on the second page", 0, 1, 2, 0, 2},
      {"a heading row below the top one repeats nothing", 0, 2, 1, 0, 1},
      {"nor do heading rows that are the whole table", 0, 1, 80, 0, 1},
      {"heading rows with no room for the first row behind them go on with it", 40, 1, 2, 1, 3},
  };
  constexpr int kRows = 80;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    Lines(c.before);
    word::model::TableData table;
    table.rows.resize(kRows);
    for (int r = c.firstHeading; c.firstHeading > 0 && r < c.firstHeading + c.headings; ++r)
      table.rows[static_cast<std::size_t>(r) - 1].heading = true;
    word::model::CellData cellData;
    cellData.width = 200;
    table.cells.assign(kRows, {cellData});
    data->tables[3] = table;
    for (int row = 1; row <= kRows; ++row) TableRow(3, row, {u"行"});
    const int first = c.before;
    Para(u"表后");
    const int behind = Last();
    Open();
    auto pages = Laid();
    EXPECT_EQ(pages.PageOfParagraph(first), c.tablePage);
    EXPECT_EQ(pages.PageOfParagraph(behind), c.behindPage);
  }
}

// A row takes its rules in its height, each as wide as the file draws it:
// the table's top one above its first row, the one between rows above the
// others, the bottom one below the last, as the office suite sets them (a
// table of 10 rows with rules of 1, 0.5 and 1 point: 6.5 points). Here that
// leaves no room behind the table for the line the half point between each
// row would leave it.
TEST_F(Layout, ARowTakesTheRulesTheFileDrawsInItsHeight) {
  word::ParaProps exact;
  exact.lineSpacingRule = 4;
  exact.lineSpacing = 10;
  Para(u"").paraFormat = Format(exact);
  Lines(31);
  word::model::TableData table;
  table.rows.resize(10);
  word::model::CellData cellData;
  cellData.width = 200;
  table.cells.assign(10, {cellData});
  table.borders[0] = table.borders[2] = word::BorderData{1, 8, 0};
  table.borders[4] = word::BorderData{1, 4, 0};
  data->tables[3] = table;
  for (int row = 1; row <= 10; ++row) {
    Cell(u"", row, 1);
    Cell(u"", row, 0, ParaEnd::RowEnd);
  }
  Para(kLine);
  const int behind = Last();
  Open();
  EXPECT_EQ(Laid().PageOfParagraph(behind), 1);
}

// Cells merged down: the empty cells a merge takes in hold no lines, so rows
// of nothing else are no taller than their rules.
TEST_F(Layout, EmptyCellsAMergeTakesInHoldNoLines) {
  constexpr int kRows = 60;
  word::model::TableData table;
  table.rows.resize(kRows);
  word::model::CellData first, under;
  first.width = under.width = 200;
  first.vMerge = word::model::VMerge::Restart;
  under.vMerge = word::model::VMerge::Continue;
  table.cells.assign(kRows, {under, under});
  table.cells.front() = {first, first};
  data->tables[3] = table;
  TableRow(3, 1, {u"合并", u"合并"});
  for (int r = 2; r <= kRows; ++r) TableRow(3, r, {u"", u""});
  Para(u"表后");
  const int behind = Last();
  Open();
  EXPECT_EQ(Laid().PageOfParagraph(behind), 0);  // sixty rows of one line each would fill two pages
}

TEST_F(Layout, FramesAgainstTheTopOfTheMarginHoldTheTextBelowThemWithoutAddingUp) {
  word::model::FrameData atTop;
  atTop.textWrap = 0;
  atTop.relativeVerticalPosition = 0;
  for (int id : {8, 9}) {
    atTop.id = id;
    data->frames[id] = atTop;
  }
  Para(u"标准名称").frameId = 8;
  Lines(41);
  Para(u"同处页顶").frameId = 9;
  Para(kLine);
  const int last = Last();
  Para(kLine);
  Open();
  auto pages = Laid();
  EXPECT_EQ(pages.PageOfParagraph(last), 0);      // one line for the frames, 42 of text
  EXPECT_EQ(pages.PageOfParagraph(last + 1), 1);
}

// The standard's body title in its frame against the top of the margin (an
// empty 9-point line 18 points below the frame's top, the 16-point name on a
// line of exactly 21 points, 7 mm from the text): the office suite goes on
// with the text from the line of the grid nearest the frame's foot and its
// distance, the fourth, and fits 38 lines of text under it (of the page's
// 42, 15.85 points each); on a page with footnotes it goes on right below
// them, and above a footnote of one line fits 36.
TEST_F(Layout, TheTextUnderTheFramedBodyTitleBeginsOnTheGridLineNearestItsFoot) {
  for (const bool noted : {false, true}) {
    SCOPED_TRACE(noted ? "with a footnote" : "without footnotes");
    Restart(true);
    word::model::FrameData title;
    title.id = 4;
    title.textWrap = 0;
    title.relativeVerticalPosition = 0;
    title.width = 467.75f;
    title.verticalDistanceFromText = 19.85f;
    data->frames[4] = title;
    data->fonts.resize(1);
    word::FontProps small, large;
    small.size = 9;
    large.size = 16;
    data->fonts.push_back(small);
    data->fonts.push_back(large);
    word::ParaProps first, name;
    first.spaceBefore = 18;
    first.lineSpacingRule = 3;  // at least
    first.lineSpacing = 1;
    first.disableLineHeightGrid = 1;
    name.lineSpacingRule = 4;   // exactly
    name.lineSpacing = 21;
    name.disableLineHeightGrid = 1;
    auto& empty = ooxml_test::AddParagraph(*data, data->main, u"", u"正文", 1);
    empty.frameId = 4;
    empty.paraFormat = Format(first);
    auto& named = ooxml_test::AddParagraph(*data, data->main, u"企业标准编写示例", u"正文", 2);
    named.frameId = 4;
    named.paraFormat = Format(name);
    const int text = Last() + 1;
    Lines(noted ? 36 : 38);
    const int last = Last();
    Para(kLine);
    Open();
    if (noted) {
      auto& d = doc->Data();
      auto note = std::make_unique<word::model::FootnoteData>();
      note->reference = doc->Editor().NewAnchor(&d.main, d.main.ParaStart(text) + 1, d.main.ParaStart(text) + 2);
      note->text = std::make_unique<word::model::Story>();
      note->text->type = 2;
      ooxml_test::AddParagraph(d, *note->text, u"1）脚注的文字。", u"正文");
      d.footnotes.push_back(std::move(note));
    }
    auto pages = Laid();
    EXPECT_EQ(pages.PageOfParagraph(last), 0);
    EXPECT_EQ(pages.PageOfParagraph(last + 1), 1);
  }
}

TEST_F(Layout, AFooterHigherThanItsRoomTakesLinesFromTheBody) {
  Lines(42);
  const int last = Last();
  auto& ps = data->sections.front()->pageSetup;
  ps.footerDistance = 49.6f;  // 15.6 points of room above it
  Open();
  EXPECT_EQ(Laid().PageOfParagraph(last), 0);
  auto footer = std::make_unique<word::model::Story>();
  footer->type = 9;
  for (int i = 0; i < 3; ++i) ooxml_test::AddParagraph(doc->Data(), *footer, u"页脚", u"正文");
  word::model::Story& shown = *footer;
  doc->Data().sections.front()->headersFooters[3] = std::move(footer);
  EXPECT_EQ(Laid().PageOfParagraph(last - 1), 0);  // 41 lines stay
  EXPECT_EQ(Laid().PageOfParagraph(last), 1);
  // Framed, as the standard's page number beside its empty paragraph, two
  // of them stand beside the third and take no room.
  word::model::FrameData number;
  number.id = 3;
  doc->Data().frames[number.id] = number;
  for (int k : {0, 1}) shown.Para(k).frameId = number.id;
  EXPECT_EQ(Laid().PageOfParagraph(last), 0);
}

// A page shows one footer (odd or even): the body gives up room once, for
// the highest.
TEST_F(Layout, OddAndEvenFootersHigherThanTheirRoomTakeTheirLinesOnce) {
  Lines(42);
  const int last = Last();
  data->sections.front()->pageSetup.footerDistance = 49.6f;  // 15.6 points of room above it
  Open();
  for (std::size_t slot : {3u, 5u}) {
    auto footer = std::make_unique<word::model::Story>();
    footer->type = 9;
    for (int i = 0; i < 2; ++i) ooxml_test::AddParagraph(doc->Data(), *footer, u"页脚", u"正文");
    doc->Data().sections.front()->headersFooters[slot] = std::move(footer);
  }
  EXPECT_EQ(Laid().PageOfParagraph(last), 0);  // 11.7 points taken: 42 lines stay
}

TEST_F(Layout, ContentsAndPageFieldsGiveThePagesTheirParagraphsStandOn) {
  Para(u"封面");
  Section(4, 1, true);
  Para(u"前言");
  Section(4, 0, true);
  Para(u"范围");
  Lines(60);
  Para(u"要求");
  const int second = Last();
  Open();
  for (int k : {2, 4, second}) doc->Data().main.Para(k).style = word::model::FindStyle(doc->Data(), u"标题 1");
  doc->Data().oddAndEvenPagesHeaderFooter = 1;
  // Roman numbers in the front matter's footers; the body's are linked to them.
  auto footers = doc->Sections()(2).Footers();
  for (int slot : {1, 3}) {
    footers(slot).SetLinkToPrevious(false);
    footers(slot).PageNumbers().Add(2, true);
  }
  word::model::UpdateHeaderFooterPageFields(*doc);
  EXPECT_EQ(footers(1).Range().Frames()(1).Range().Text(), u"I\r");
  EXPECT_EQ(footers(3).Range().Frames()(1).Range().Text(), u"2\r");  // first shown on the body's second page

  doc->TablesOfContents().Add(doc->Range(0, 0), u"标题 1,1", false);
  EXPECT_EQ(doc->TablesOfContents()(1).Range().Text(), u"前言\tI\r范围\t1\r要求\t2\r");
}

// A list added behind the contents makes the contents page longer: the
// contents give the pages that follow from it, and each table keeps its own
// entries.
TEST_F(Layout, AListAddedBehindTheContentsMovesThePagesTheContentsGive) {
  Para(u"封面");
  Section(2, 1, true);  // the contents, Roman from I
  const int contents = data->main.Size();
  Para(u"");
  Section(2, 1);        // the foreword behind them, Roman going on
  Para(u"前言", ParaEnd::Paragraph, u"标题 1");
  Section(4, 0, true);
  for (int i = 0; i < 60; ++i) Para(u"条" + word::Num(i), ParaEnd::Paragraph, u"标题 2");
  Open();
  auto tables = doc->TablesOfContents();
  tables.Add(doc->Range(contents, contents), u"标题 1,1", false);
  EXPECT_EQ(tables(1).Range().Text(), u"前言\tII\r");
  const int end = tables(1).Range().End();
  tables.Add(doc->Range(end, end), u"标题 2,1", false);
  EXPECT_EQ(tables(1).Range().Text(), u"前言\tIII\r");
  EXPECT_EQ(tables(2).Range().Text().substr(0, 7), u"条0\t1\r条1");
  // Updating the first leaves the second where it stands.
  tables(1).Update();
  EXPECT_EQ(tables(1).Range().Text(), u"前言\tIII\r");
  EXPECT_EQ(tables(2).Range().Text().substr(0, 7), u"条0\t1\r条1");
}

// A long story is broken into lines on several threads: the pages are the
// same on any number of them, with numbered headings, sections of other
// widths, table cells, a frame in the text, footnotes and page breaks.
TEST_F(Layout, ThePagesAreTheSameOnAnyNumberOfThreads) {
  word::model::TableData table;
  table.rows.resize(2);
  word::model::CellData narrow, wide;
  narrow.width = 90;
  wide.width = 300;
  table.cells = {{narrow, wide}, {narrow, wide}};
  data->tables[3] = table;
  word::model::FrameData moving;  // moves with its paragraph, across the text
  moving.id = 5;
  moving.textWrap = 0;
  moving.relativeVerticalPosition = 2;
  moving.width = 200;
  data->frames[5] = moving;
  std::vector<int> noted;
  for (int part = 0; part < 3; ++part) {
    for (int i = 0; i < 150; ++i) {
      const Text text = Text(static_cast<std::size_t>(7 * i % 97), u'字') + u"GB/T 1.1—2000 " + Text(i % 13, u'x');
      Para(text, ParaEnd::Paragraph, i % 17 == 0 ? u"标题 1" : u"正文");
      if (i % 19 == 0) noted.push_back(data->main.Size() - 2);
      if (i % 29 == 0) Para(u"\f" + text);
      if (i % 31 == 0) Para(text).frameId = 5;
      if (i % 23 == 0) {
        for (int row = 1; row <= 2; ++row) TableRow(3, row, {text, text});
      }
    }
    if (part < 2) Section(2).pageSetup.pageWidth = part == 0 ? 841.9f : 595.3f;
  }
  Open();
  auto headings = app.ListGalleries()(3).ListTemplates()(6);
  headings.ListLevels()(1).SetNumberFormat(u"%1");
  doc->Styles()(u"标题 1").LinkToListTemplate(headings, 1);
  auto& d = doc->Data();
  for (int pos : noted) {
    auto note = std::make_unique<word::model::FootnoteData>();
    note->reference = doc->Editor().NewAnchor(&d.main, pos, pos + 1);
    note->text = std::make_unique<word::model::Story>();
    note->text->type = 2;
    ooxml_test::AddParagraph(d, *note->text, Text(60, u'注'), u"正文");
    d.footnotes.push_back(std::move(note));
  }
  const auto one = word::layout::LayOut(*doc, 1);
  ASSERT_GT(one.pages.size(), 20u);
  for (int threads : {2, 3, 8}) {
    const auto many = word::layout::LayOut(*doc, threads);
    EXPECT_EQ(many.paraPage, one.paraPage) << threads;
    ASSERT_EQ(many.pages.size(), one.pages.size()) << threads;
    for (std::size_t i = 0; i < one.pages.size(); ++i) {
      EXPECT_EQ(many.pages[i].section, one.pages[i].section) << threads << " page " << i;
      EXPECT_EQ(many.pages[i].number, one.pages[i].number) << threads << " page " << i;
      EXPECT_EQ(many.pages[i].blank, one.pages[i].blank) << threads << " page " << i;
    }
  }
}

// A tab goes to the nearest stop behind it, in whatever order a file lists
// the stops: here the text behind the tab fits on the line only from 100 pt.
TEST_F(Layout, ATabGoesToTheNearestStopBehindItWhateverTheirOrder) {
  for (const auto& stops : {std::vector<float>{100}, std::vector<float>{300, 100}, std::vector<float>{300, 200, 100}}) {
    Restart();
    word::ParaProps tabs;
    tabs.tabStops.emplace();
    for (float at : stops) tabs.tabStops->push_back({at});
    Para(u"\t" + Text(20, u'字')).paraFormat = Format(tabs);
    Open();
    EXPECT_EQ(word::layout::BuildFlow(*doc, 1).blocks.front()->lineCount, 1) << stops.size();
  }
}

// Past a paragraph's own stops, a tab stops at the document's default
// distance (a file's, two characters of the body text in a new document):
// here the characters behind the tab fit on the line only from the nearer.
TEST_F(Layout, ATabPastTheParagraphsStopsGoesToTheDocumentsDefaultStop) {
  const word::model::PageSetupData& ps = data->sections.front()->pageSetup;
  const float width = ps.pageWidth - ps.leftMargin - ps.rightMargin, em = 10.5f;
  const int fit = static_cast<int>((width - 21) / em);
  ASSERT_GT(36 + static_cast<float>(fit) * em, width);
  for (const float distance : {21.f, 36.f}) {
    data = word::model::NewBlankData();
    data->main = word::model::Story{};
    StandardPage(data->sections.front()->pageSetup);
    data->defaultTabStop = distance;
    Para(u"\t" + Text(static_cast<std::size_t>(fit), u'字'));
    Open();
    EXPECT_EQ(word::layout::BuildFlow(*doc, 1).blocks.front()->lineCount, distance == 21 ? 1 : 2) << distance;
  }
}

// Pages filled as the blocks come, one at a time, are those filled at once:
// a heading kept with the paragraph behind it waits for that paragraph, here
// with headings at every place on a page.
TEST_F(Layout, PagesFilledAsTheBlocksComeAreThoseFilledAtOnce) {
  for (int before = 1; before <= 45; ++before) {
    Lines(before);
    Para(u"标题", ParaEnd::Paragraph, u"标题 1");
    Para(kTwoLines + kTwoLines);
  }
  Open();
  const word::layout::Flow flow = word::layout::BuildFlow(*doc, 1);
  word::layout::PageFiller filler(doc->Data());
  word::layout::Flow soFar;
  soFar.geometry = flow.geometry;
  for (const word::layout::Block* b : flow.blocks) {
    soFar.blocks.push_back(b);
    filler.Feed(soFar);
  }
  EXPECT_EQ(filler.Finish(flow).paraPage, word::layout::FillPages(flow, doc->Data()).paraPage);
}

// A process forked after the layout started its helper threads has none of
// them: its layout runs on its own thread rather than wait for them. The child
// asks the pool first, so that a pool that would hand it work answers 2
// instead of leaving it waiting for threads that are not there.
TEST_F(Layout, AForkedProcessLaysOutWithoutItsParentsHelpers) {
  Lines(300);
  Open();
  const auto pages = word::layout::LayOut(*doc, 4);
  word::threads::ThreadPool& pool = word::threads::ThreadPool::Process();
  if (pool.Helpers() > 0) pool.Start();
  EXPECT_EQ(pool.Started(), pool.Helpers());
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (word::threads::TaskGroup(pool).Helpers() != 0) ::_exit(2);
    ::_exit(word::layout::LayOut(*doc, 4).paraPage == pages.paraPage ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

}  // namespace

namespace {

// The steps the page filler's searches take for a document that `build`
// makes n of something in, its blocks fed to the filler as they would come
// (in a few batches) and then all at once.
template <typename Build>
std::size_t FillerSteps(int n, Build build) {
  word::Application app;
  auto data = word::model::NewBlankData();
  data->main = word::model::Story{};
  build(*data, n);
  ooxml_test::AddParagraph(*data, data->main, u"", u"正文", 0, ParaEnd::Paragraph);
  word::Document& doc = app.Documents().Add(std::move(data));
  const word::layout::Flow flow = word::layout::BuildFlow(doc, 1);
  word::layout::PageFiller filler(doc.Data());
  word::layout::Flow soFar;
  soFar.geometry = flow.geometry;
  const std::size_t batch = flow.blocks.size() / 4 + 1;
  for (std::size_t from = 0; from < flow.blocks.size(); from += batch) {
    for (std::size_t i = from; i < std::min(flow.blocks.size(), from + batch); ++i) soFar.blocks.push_back(flow.blocks[i]);
    filler.Feed(soFar);
  }
  const auto pages = filler.Finish(flow);
  EXPECT_GE(static_cast<int>(pages.pages.size()), n / 100);
  return filler.SearchSteps();
}

}  // namespace

// The page filler's work grows with what it lays out, not with its square:
// a paragraph of many page breaks, and a long run of paragraphs kept with the
// next (eight times as many of either take at most about eight times the steps).
TEST(LayoutGrowth, PageBreaksInAParagraphAndRunsKeptWithTheNextCostLinearly) {
  const auto breaks = [](DocData& d, int n) {
    Text text;
    for (int i = 0; i < n; ++i) text += u"字\f";
    ooxml_test::AddParagraph(d, d.main, text, u"正文", 0, ParaEnd::Paragraph);
  };
  const auto kept = [](DocData& d, int n) {
    word::ParaProps keep;
    keep.keepWithNext = 1;
    const std::uint32_t format = word::model::InternParaFormat(d, keep);
    for (int i = 0; i < n; ++i) ooxml_test::AddParagraph(d, d.main, u"标题", u"正文", 0, ParaEnd::Paragraph).paraFormat = format;
  };
  for (const auto& [name, build] : {std::pair<const char*, std::function<void(DocData&, int)>>{"page breaks", breaks},
                                    {"kept with the next", kept}}) {
    SCOPED_TRACE(name);
    const std::size_t small = FillerSteps(2'000, build), large = FillerSteps(16'000, build);
    EXPECT_LE(large, 8 * 16'000u) << small;
    EXPECT_LE(large, 16 * std::max<std::size_t>(small, 1)) << small;
  }
}

namespace {

// The paragraphs of headers and footers the layout goes through for n
// sections that all show one header of `paragraphs` paragraphs, each naming
// it or (`inherited`) the first alone, the others showing it through theirs.
std::size_t SharedHeaderWork(int sections, int paragraphs, bool inherited) {
  word::Application app;
  auto data = word::model::NewBlankData();
  data->main = word::model::Story{};
  auto header = std::make_shared<word::model::Story>();
  header->type = 7;
  for (int i = 0; i < paragraphs; ++i) ooxml_test::AddParagraph(*data, *header, u"页眉", u"正文");
  data->sections.front()->headersFooters[0] = header;
  for (int i = 1; i < sections; ++i) {
    ooxml_test::AddParagraph(*data, data->main, u"", u"正文", 0, ParaEnd::SectionBreak);
    auto s = std::make_unique<word::model::SectionData>();
    if (!inherited) s->headersFooters[0] = header;
    data->sections.push_back(std::move(s));
  }
  ooxml_test::AddParagraph(*data, data->main, u"", u"正文", 0, ParaEnd::Paragraph);
  word::Document& doc = app.Documents().Add(std::move(data));
  return word::layout::BuildFlow(doc, 1).storyWork;
}

// A grid of whole lines that no file gave a pitch (43 lines of 319.7 twips)
// is saved with a pitch on whole twips that still fits them all: rounded up,
// the 43rd line went to the next page once the file was opened again, in our
// layout and in the office suite's.
TEST_F(Layout, AGridOfLinesMadeInMemoryHoldsAsManyLinesAfterASaveAndAnOpen) {
  Lines(50);
  Open();
  ASSERT_FALSE(doc->Data().sections.front()->pageSetup.fileLinePitch);
  const word::layout::Pages before = Laid();
  auto reread = word::ooxml::ReadDocx(word::ooxml::WriteDocx(doc->Data(), u"grid.docx"), u"grid.docx");
  word::Document& again = app.Documents().Add(std::move(reread));
  const word::layout::Pages after = word::layout::LayOut(again);
  for (int k : {41, 42, 43}) EXPECT_EQ(after.PageOfParagraph(k), before.PageOfParagraph(k)) << "line " << k + 1;
  EXPECT_EQ(before.PageOfParagraph(42), before.PageOfParagraph(0));
}

// A formula is measured as the office suite draws it (a math object: "P=U×I×cosφ"
// 78 points wide, not its text's 57), as one piece of its line, and the same whether it was typed in
// this session or read back from the file, where it is one kept object: a
// paragraph's lines break at the same places either way, wherever the text
// in front of it puts the formula on its line.
TEST_F(Layout, AFormulaMeasuresAsDrawnWhetherTypedOrReadFromItsFile) {
  word::Document& typed = app.Documents().Add();  // its body 415 points wide
  word::Selection& sel = typed.Selection();
  for (int before = 10; before <= 44; ++before) {
    sel.TypeText(Text(static_cast<std::size_t>(before), u'字') + u"，功率按下式计算：");
    sel.InsertFormula();
    sel.TypeText(u"P=U×I×cosφ");
    sel.EndKey();
    sel.TypeText(u"，式中各量的单位见表 1。");
    sel.TypeParagraph();
  }
  auto reread = word::ooxml::ReadDocx(word::ooxml::WriteDocx(typed.Data(), u"formulas.docx"), u"formulas.docx");
  word::Document& opened = app.Documents().Add(std::move(reread));
  // Each line's text, the formula as one mark.
  auto lines = [](word::Document& d, int k) {
    const word::model::Story& s = d.Data().main;
    const float width = word::layout::GeometryOf(d.Data().sections.front()->pageSetup).bodyWidth;
    word::layout::ParagraphMeasurer measurer(d);
    const word::layout::ParaLines laid = measurer.Lines(s, k, width);
    std::vector<std::string> out;
    int from = laid.start;
    for (int end : laid.ends) {
      std::string line = word::ToUtf8(s.Slice(from, end));
      for (const std::string formula : {"P=U×I×cosφ", "\xEF\xBF\xBC"})
        if (const std::size_t at = line.find(formula); at != std::string::npos) line.replace(at, formula.size(), "[F]");
      out.push_back(line);
      from = end;
    }
    return out;
  };
  int formulaFirst = -1;  // the last paragraph whose first line holds the formula
  for (int k = 0; k <= 44 - 10; ++k) {
    SCOPED_TRACE(k + 10);
    const std::vector<std::string> inSession = lines(typed, k), fromFile = lines(opened, k);
    EXPECT_EQ(inSession, fromFile);
    if (inSession.front().find("[F]") != std::string::npos) formulaFirst = k;
  }
  // The body's 415 points hold 31 characters of 10.5 points in front of the
  // formula drawn and the comma behind it (which goes along); 33 in front of
  // it as its text.
  EXPECT_EQ(formulaFirst + 10 + 9, 31);
}

}  // namespace

// A header every section shows, named by each or inherited from the first,
// is counted and measured once for the layout, and measured only as far as it
// can take room from the body: the work does not grow with the sections.
TEST(LayoutGrowth, AHeaderManySectionsShowIsMeasuredOncePerLayout) {
  for (const bool inherited : {false, true}) {
    SCOPED_TRACE(inherited ? "inherited" : "named by each");
    const std::size_t one = SharedHeaderWork(1, 5'000, inherited);
    EXPECT_LE(one, 5'000u + 100u);
    EXPECT_EQ(SharedHeaderWork(2'000, 5'000, inherited), one);
  }
}
