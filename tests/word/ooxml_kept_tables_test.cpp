// Tables read from another writer's file, edited through the object model,
// saved and opened again: cells merged down stay merged (and the table
// commands treat them soundly or refuse), a table nested in a cell keeps its
// place among the cell's text, and the properties the model does not hold
// come back as read beside those the user changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/common/drawn_cells.h"
#include "tests/common/peak_memory.h"
#include "tests/word/dense_packages.h"
#include "tests/word/kept_edits.h"
#include "word/model/enums.h"
#include "word/model/error.h"
#include "word/model/kept_content.h"
#include "word/model/paragraphs.h"
#include "word/model/range.h"
#include "word/model/selection.h"
#include "word/model/tables.h"
#include "word/model/utf8.h"
#include "word/ooxml/package.h"

// Named, not anonymous: the test programs are built in units of several files.
namespace kept_tables {

namespace fs = std::filesystem;

constexpr const char* kFirst = "document: merged cells, first (w:vMerge restart)";
constexpr const char* kContinued = "document: merged cells, continued (w:vMerge)";
constexpr const char* kNested = "document: nested tables (w:tbl in w:tc)";

std::string P(const std::string& text) { return "<w:p><w:r><w:t xml:space='preserve'>" + text + "</w:t></w:r></w:p>"; }
std::string Cell(const std::string& text, const std::string& props = "") {
  return "<w:tc><w:tcPr><w:tcW w:w='3000' w:type='dxa'/>" + props + "</w:tcPr>" + (text.empty() ? "<w:p/>" : P(text)) +
         "</w:tc>";
}
const std::string kRestart = "<w:vMerge w:val='restart'/>", kContinue = "<w:vMerge/>";
std::string Table(const std::string& rows) {
  return "<w:tbl><w:tblPr><w:tblW w:w='6000' w:type='dxa'/></w:tblPr><w:tblGrid><w:gridCol w:w='3000'/>"
         "<w:gridCol w:w='3000'/></w:tblGrid>" + rows + "</w:tbl>" + P("after");
}

// The first column's first two cells merged down; the first holds text.
const std::string kMerged = Table("<w:tr>" + Cell("merged", kRestart) + Cell("one") + "</w:tr><w:tr>" +
                                  Cell("", kContinue) + Cell("two") + "</w:tr><w:tr>" + Cell("three") +
                                  Cell("four") + "</w:tr>");
// The first column merged down over three rows, with no text.
const std::string kEmptyFirst = Table("<w:tr>" + Cell("", kRestart) + Cell("one") + "</w:tr><w:tr>" +
                                      Cell("", kContinue) + Cell("two") + "</w:tr><w:tr>" + Cell("", kContinue) +
                                      Cell("three") + "</w:tr>");

class OoxmlKeptTables : public testing_support::KeptEdits {
 protected:
  // Opens a package of `body`.
  word::Document& OpenBody(const std::string& body) {
    const fs::path file = folder / "opened.docx";
    std::ofstream(file, std::ios::binary) << testing_support::PackageOf({body});
    original = testing_support::FileBytes(file);
    return app.Documents().Open(word::FromUtf8(file.string()));
  }

  // The refusal a table command gives, and that it changed nothing.
  template <class Command>
  void ExpectRefused(word::Document& doc, Command command) {
    const word::Text before = doc.Content().Text();
    try {
      command();
      ADD_FAILURE() << "the command was carried out";
    } catch (const word::Error& e) {
      EXPECT_EQ(e.Number(), word::err::kMergedCells);
      EXPECT_NE(e.Description().find(u"合并"), word::Text::npos) << word::ToUtf8(e.Description());
    }
    EXPECT_EQ(word::ToUtf8(doc.Content().Text()), word::ToUtf8(before));
  }
};

std::string Joined(const std::vector<std::string>& paragraphs) {
  std::string out;
  for (const std::string& p : paragraphs) out += p + "|";
  return out;
}

// --- cells merged down ---

TEST_F(OoxmlKeptTables, TextTypedInACellMergedDownKeepsTheMerge) {
  word::Document& doc = OpenBody(kMerged);
  const int at = doc.Tables()(1).Cell(1, 1).Range().Start();
  doc.Range(at, at).InsertAfter(u"typed ");
  EXPECT_EQ(Joined(SavedTwice(doc)), "typed merged|one||two|three|four|after|");
  EXPECT_EQ(Count(kFirst), 1);
  EXPECT_EQ(Count(kContinued), 1);
}

// The cursor passes a cell that a merge down takes in as part of the one cell
// a reader sees, and what is typed where it stands goes into that cell: a
// reader shows no text of a cell taken in.
TEST_F(OoxmlKeptTables, TheCursorAndTypingTakeACellMergedDownAsTheOneCellAReaderSees) {
  // The first column merged down over three rows, the first holding text.
  const std::string table = Table("<w:tr>" + Cell("merged", kRestart) + Cell("one") + "</w:tr><w:tr>" +
                                  Cell("", kContinue) + Cell("two") + "</w:tr><w:tr>" + Cell("", kContinue) +
                                  Cell("three") + "</w:tr>");
  struct Case {
    const char* what;
    std::function<void(word::Document&, word::Selection&)> place;
    const char* typed;  // "\r": Enter
    const char* saved;
  } cases[] = {
      {"down a paragraph from the cell beside the merge",
       [](word::Document& doc, word::Selection& sel) {
         sel.SetTo(doc.Tables()(1).Cell(1, 2).Range());
         sel.Collapse(word::wd::kCollapseStart);
         sel.MoveDown(word::wd::kParagraph, 1);
       },
       "X", "merged|one||Xtwo||three|after|"},
      {"right from the end of the cell beside the merge",
       [](word::Document& doc, word::Selection& sel) {
         const int end = doc.Tables()(1).Cell(1, 2).Range().End() - 1;
         sel.SetTo(doc.Range(end, end));
         sel.MoveRight(word::wd::kCharacter, 1);
       },
       "X", "merged|one||Xtwo||three|after|"},
      {"left from the start of the next row's second cell",
       [](word::Document& doc, word::Selection& sel) {
         sel.SetTo(doc.Tables()(1).Cell(2, 2).Range());
         sel.Collapse(word::wd::kCollapseStart);
         sel.MoveLeft(word::wd::kCharacter, 1);
       },
       "X", "merged|oneX||two||three|after|"},
      {"up a paragraph from the next row's second cell",
       [](word::Document& doc, word::Selection& sel) {
         sel.SetTo(doc.Tables()(1).Cell(3, 2).Range());
         sel.Collapse(word::wd::kCollapseStart);
         sel.MoveUp(word::wd::kParagraph, 1);
       },
       "X", "merged|one||Xtwo||three|after|"},
      {"put into the cell taken in",
       [](word::Document& doc, word::Selection& sel) {
         const int at = doc.Tables()(1).Cell(2, 1).Range().Start();
         sel.SetTo(doc.Range(at, at));
       },
       "X", "mergedX|one||two||three|after|"},
      {"set into the cell taken in by its range",
       [](word::Document& doc, word::Selection& sel) {
         const int at = doc.Tables()(1).Cell(3, 1).Range().Start();
         sel.SetRange(at, at);
       },
       "X\rY", "mergedX|Y|one||two||three|after|"},
      {"a table caption put where a cell taken in stands",
       [](word::Document& doc, word::Selection& sel) {
         const int at = doc.Tables()(1).Cell(2, 1).Range().Start();
         sel.SetRange(at, at);
         sel.InsertCaption(u"表");
       },
       "", "merged|表 1|one||two||three|after|"},
      {"typed over a whole row, the next row's first cell taken in",
       [](word::Document& doc, word::Selection& sel) { sel.SetTo(doc.Tables()(1).Rows()(2).Range()); },
       "Z", "mergedZ|one||three|after|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    word::Document& doc = OpenBody(table);
    word::Selection& sel = doc.Selection();
    c.place(doc, sel);
    for (const char* part = c.typed; *part; ++part) {
      if (*part == '\r') sel.TypeParagraph();
      else sel.TypeText(word::Text(1, static_cast<char16_t>(*part)));
    }
    EXPECT_EQ(Joined(SavedTwice(doc)), c.saved);
  }
}

// Walked paragraph by paragraph (the user's Ctrl+Down) from a cell merged
// down the whole table, the cursor reaches every row and then the text
// behind the table (python-docx-merged-down.docx): the cells the merge takes
// in are passed, as moving down passes them.
TEST_F(OoxmlKeptTables, WalkingParagraphByParagraphFromACellMergedDownReachesEveryRow) {
  word::Document& doc = Open("python-docx-merged-down.docx");
  word::Selection& sel = doc.Selection();
  sel.SetTo(doc.Tables()(1).Cell(1, 1).Range());
  sel.Collapse(word::wd::kCollapseStart);
  std::string walked;
  for (int step = 0; step < 40; ++step) {
    try {
      sel.GoToNextParagraph();
    } catch (const word::Error& e) {
      EXPECT_EQ(e.Number(), word::err::kMemberMissing);
      break;
    }
    word::Text paragraph = sel.Range().Paragraphs().First().Range().Text();
    while (!paragraph.empty() && paragraph.back() < u' ') paragraph.pop_back();  // its mark, a cell's end
    walked += word::ToUtf8(paragraph) + "|";
  }
  // The merged cell's three empty paragraphs (python-docx moves those of the
  // cells it merges into it), then the cells beside it, row by row.
  EXPECT_EQ(walked,
            "|||Density|998 kg per cubic metre|Viscosity|1.0 mPa s|Surface tension|72.8 mN per metre|Boiling point|"
            "100 degrees|After the table.|");
}

// Text put through a range where a cell that a merge down takes in stands
// goes where the selection's typing goes, to the end of the merge's first
// cell, and the range holds it there: a reader shows no text of a cell taken
// in.
TEST_F(OoxmlKeptTables, TextPutThroughARangeInACellTakenInGoesToTheMergesFirstCell) {
  struct Case {
    const char* what;
    std::function<void(word::Document&, word::Range&)> put;
    const char* held;  // what the range holds afterwards
    const char* saved;
  } cases[] = {
      {"inserted after", [](word::Document&, word::Range& r) { r.InsertAfter(u"X"); }, "X",
       "mergedX|one||two|three|four|after|"},
      {"inserted before", [](word::Document&, word::Range& r) { r.InsertBefore(u"X"); }, "X",
       "mergedX|one||two|three|four|after|"},
      {"set as its text", [](word::Document&, word::Range& r) { r.SetText(u"X"); }, "X",
       "mergedX|one||two|three|four|after|"},
      {"a paragraph inserted after", [](word::Document&, word::Range& r) { r.InsertParagraphAfter(); }, "\r",
       "merged||one||two|three|four|after|"},
      {"pasted",
       [](word::Document& doc, word::Range& r) {
         word::Range four = doc.Tables()(1).Cell(3, 2).Range();
         four.MoveEnd(word::wd::kCharacter, -1);
         four.Copy();
         r.Paste();
       },
       "four", "mergedfour|one||two|three|four|after|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    word::Document& doc = OpenBody(kMerged);
    const int at = doc.Tables()(1).Cell(2, 1).Range().Start();
    word::Range range = doc.Range(at, at);
    c.put(doc, range);
    EXPECT_EQ(word::ToUtf8(range.Text()), c.held);
    EXPECT_EQ(Joined(SavedTwice(doc)), c.saved);
    EXPECT_EQ(Count(kContinued), 1);
  }
}

TEST_F(OoxmlKeptTables, ARowWhoseMergedCellHoldsTextIsNotDeletedWhileTheMergeGoesOn) {
  word::Document& doc = OpenBody(kMerged);
  ExpectRefused(doc, [&] { doc.Tables()(1).Rows()(1).Delete(); });
  EXPECT_EQ(doc.Tables()(1).Rows().Count(), 3);
  // The rows the merge takes in go, and so does the merge with the last of them.
  doc.Tables()(1).Rows()(2).Delete();
  EXPECT_EQ(Joined(SavedTwice(doc)), "merged|one|three|four|after|");
  EXPECT_EQ(Count(kContinued), 0);
}

TEST_F(OoxmlKeptTables, DeletingTheFirstRowOfAnEmptyMergeLeavesItToTheCellUnderIt) {
  // The merge's first cell holds nothing to lose: one empty paragraph, or several.
  struct Case {
    const char* what;
    std::string first;  // the first cell's paragraphs
  } cases[] = {{"one empty paragraph", "<w:p/>"}, {"two empty paragraphs", "<w:p/><w:p/>"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string first = "<w:tc><w:tcPr><w:tcW w:w='3000' w:type='dxa'/>" + kRestart + "</w:tcPr>" + c.first + "</w:tc>";
    word::Document& doc = OpenBody(Table("<w:tr>" + first + Cell("one") + "</w:tr><w:tr>" + Cell("", kContinue) +
                                         Cell("two") + "</w:tr><w:tr>" + Cell("", kContinue) + Cell("three") + "</w:tr>"));
    doc.Tables()(1).Rows()(1).Delete();
    EXPECT_EQ(Joined(SavedTwice(doc)), "|two||three|after|");
    EXPECT_EQ(Count(kFirst), 1);
    EXPECT_EQ(Count(kContinued), 1);
  }
}

// Deleting all but the last two rows of a table whose rows are merged down in
// pairs, at an eighth of the size and at the full size: linear growth costs
// eight times as much, a square 64 times. The rows go as a span of text and as
// the rows of that span.
TEST_F(OoxmlKeptTables, DeletingRowsMergedDownCostsInProportionToTheRows) {
  for (const bool asRows : {false, true}) {
    SCOPED_TRACE(asRows ? "Rows().Delete()" : "Range().Delete()");
    auto costOf = [&](int rows) {
      std::string body;
      for (int r = 0; r < rows; ++r) {
        body += "<w:tr>";
        for (int c = 0; c < 12; ++c) body += Cell(r % 2 == 0 && c == 0 ? "text" : "", r % 2 == 0 ? kRestart : kContinue);
        body += "</w:tr>";
      }
      word::Document& doc = OpenBody(Table(body));
      word::Table table = doc.Tables()(1);
      const word::Range gone(doc.Range(table.Rows()(1).Range().Start(), table.Rows()(rows - 2).Range().End()));
      const double seconds = testing_support::CostOf([&] {
        if (asRows)
          gone.Rows().Delete();
        else
          word::Range(gone).Delete();
        if (doc.Tables()(1).Rows().Count() != 2) std::abort();
      }).processorSeconds;
      doc.Close();
      return seconds;
    };
    const int rows = testing_support::kSanitized ? 1600 : 4000;
    const double small = costOf(rows / 8), full = costOf(rows);
    ASSERT_GT(small, 0);
    ASSERT_GT(full, 0);
    EXPECT_LT(full, 24 * small) << full << " s of processor time against " << small << " s at an eighth";
  }
}

TEST_F(OoxmlKeptTables, CellsMergedDownAreNotMergedAcross) {
  word::Document& doc = OpenBody(kMerged);
  ExpectRefused(doc, [&] { doc.Tables()(1).Rows()(2).Cells().Merge(); });
  doc.Tables()(1).Rows()(3).Cells().Merge();  // a row of no merge
  EXPECT_EQ(Joined(SavedTwice(doc)), "merged|one||two|three|four|after|");
  EXPECT_EQ(Count(kFirst), 1);
  EXPECT_EQ(Count("document: table property gridSpan(val=2)"), 1);
}

// A row of one cell given a width of its own and centred, joined to another
// writer's table of two columns (as the end line is drawn behind it), stands
// in the middle of the table as wide as its cell, and reads back so.
TEST_F(OoxmlKeptTables, ANarrowRowJoinedToAnotherWritersTableStandsWhereItsAlignmentPutsIt) {
  word::Document& doc = OpenBody(kMerged);
  const int after = doc.Tables()(1).Range().End();
  word::Table table = doc.Tables().Add(doc.Range(after, after), 1, 1);
  ASSERT_EQ(table.Rows().Count(), 4);
  table.Cell(4, 1).SetWidth(100);
  table.Rows().SetAlignment(1);
  SavedTwice(doc);
  const testing_support::DrawnCell drawn =
      testing_support::LastRowsCell(word::ooxml::PackageReader(saved, u"saved").Read("word/document.xml"));
  EXPECT_EQ(drawn.grid, 6000);
  EXPECT_EQ(drawn.width, 2000);
  EXPECT_EQ(drawn.left, 2000);
  EXPECT_EQ(Count(kFirst), 1);
  EXPECT_EQ(Count(kContinued), 1);
}

// Rows joined to another writer's table as wide as half the text, its cells'
// widths automatic, are as wide as the table: it keeps its width, and a
// reader of the cells' widths sees them so.
TEST_F(OoxmlKeptTables, RowsJoinedToAnotherWritersTableAreAsWideAsItIsDrawn) {
  word::Document& doc = OpenBody(
      "<w:tbl><w:tblPr><w:tblW w:w='2500' w:type='pct'/></w:tblPr><w:tblGrid><w:gridCol w:w='3000'/>"
      "<w:gridCol w:w='3000'/></w:tblGrid><w:tr><w:tc><w:p/></w:tc><w:tc><w:p/></w:tc></w:tr></w:tbl>" + P("after") +
      "<w:sectPr><w:pgSz w:w='11906' w:h='16838'/><w:pgMar w:top='1440' w:right='1134' w:bottom='1440' "
      "w:left='1134' w:header='851' w:footer='992' w:gutter='0'/></w:sectPr>");
  const int after = doc.Tables()(1).Range().End();
  word::Table table = doc.Tables().Add(doc.Range(after, after), 1, 2);
  ASSERT_EQ(table.Rows().Count(), 2);
  for (int column : {1, 2}) EXPECT_NEAR(table.Cell(2, column).Width(), 4819 / 40.f, 0.1f) << column;
  SavedTwice(doc);
  const testing_support::DrawnCell drawn =
      testing_support::LastRowsCell(word::ooxml::PackageReader(saved, u"saved").Read("word/document.xml"));
  EXPECT_NEAR(drawn.grid, 4819, 2);  // half of a text 9638 twips wide
  EXPECT_EQ(drawn.left, 0);
  EXPECT_NEAR(drawn.width, 2410, 2);
}

// A row of another writer's table that skips the grid's first column stands
// where that column ends however often its neighbours' widths change, in the
// same session or with the document saved and opened between the changes.
TEST_F(OoxmlKeptTables, ARowThatSkipsAColumnStaysWhereItEndsWhenWidthsChange) {
  auto cell = [](int twips) {
    return "<w:tc><w:tcPr><w:tcW w:w='" + std::to_string(twips) + "' w:type='dxa'/></w:tcPr><w:p/></w:tc>";
  };
  const std::string body =
      "<w:tbl><w:tblPr><w:tblW w:w='8000' w:type='dxa'/></w:tblPr><w:tblGrid><w:gridCol w:w='2000'/>"
      "<w:gridCol w:w='3000'/><w:gridCol w:w='3000'/></w:tblGrid><w:tr>" + cell(2000) + cell(3000) + cell(3000) +
      "</w:tr><w:tr><w:trPr><w:gridBefore w:val='1'/></w:trPr>" + cell(3000) + cell(3000) + "</w:tr></w:tbl>" +
      P("after");
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened ? "reopened between the changes" : "in one session");
    word::Document* doc = &OpenBody(body);
    for (const float width : {100.f, 125.f}) {
      SCOPED_TRACE(width);
      doc->Tables()(1).Cell(1, 3).SetWidth(width);
      const fs::path file = folder / "changed.docx";
      doc->SaveAs(word::FromUtf8(file.string()));
      const testing_support::DrawnCell drawn = testing_support::LastRowsCell(
          word::ooxml::PackageReader(testing_support::FileBytes(file), u"saved").Read("word/document.xml"));
      EXPECT_EQ(drawn.left, 2000);
      if (reopened) {
        doc->Close();
        doc = &app.Documents().Open(word::FromUtf8(file.string()));
      }
    }
    doc->Close();
  }
}

// --- a table nested in a cell (hand-tables.docx: the second row's second cell) ---

TEST_F(OoxmlKeptTables, TextTypedAroundANestedTableStaysWhereItWasTyped) {
  word::Document& doc = Open("hand-tables.docx");
  const word::Range cell = doc.Tables()(1).Cell(2, 2).Range();
  ASSERT_EQ(cell.Text().front(), word::model::kObjectChar);
  doc.Range(cell.Start() + 1, cell.Start() + 1).InsertAfter(u"behind");
  doc.Range(cell.Start(), cell.Start()).InsertAfter(u"in front");
  const std::string paragraphs = Joined(SavedTwice(doc));
  EXPECT_NE(paragraphs.find("in front|inner one|inner two|behind|under the inner table|"), std::string::npos)
      << paragraphs;
  EXPECT_EQ(Count(kNested), 1);
}

TEST_F(OoxmlKeptTables, DeletingTheRowOfANestedTableTakesItAlong) {
  word::Document& doc = Open("hand-tables.docx");
  doc.Tables()(1).Rows()(2).Delete();
  const std::string paragraphs = Joined(SavedTwice(doc));
  EXPECT_EQ(paragraphs.find("inner"), std::string::npos) << paragraphs;
  EXPECT_NE(paragraphs.find("spans two rows|first row|"), std::string::npos) << paragraphs;
  EXPECT_EQ(Count(kNested), 0);
  EXPECT_EQ(Count(kContinued), 0);
}

TEST_F(OoxmlKeptTables, ACellCopiedWithItsNestedTableIsPastedWithIt) {
  word::Document& doc = Open("hand-tables.docx");
  doc.Tables()(1).Cell(2, 2).Range().Copy();
  const int after = doc.Tables()(1).Range().End();
  doc.Range(after, after).Paste();
  const std::vector<std::string> paragraphs = SavedTwice(doc);
  EXPECT_EQ(std::count(paragraphs.begin(), paragraphs.end(), "inner one"), 2) << Joined(paragraphs);
  EXPECT_EQ(std::count(paragraphs.begin(), paragraphs.end(), "under the inner table"), 2) << Joined(paragraphs);
  EXPECT_EQ(Count(kNested), 1);  // the one pasted stands in the body
}

// A nested table that ends its cell and an imported chunk that ends the text,
// with no paragraph behind either (hand-blocks-last.docx): the paragraph a
// save must write behind the table is read back as the table's own.
TEST_F(OoxmlKeptTables, ABlockThatEndsACellOrTheTextReadsBackWithNoParagraphMore) {
  word::Document& doc = Open("hand-blocks-last.docx");
  const int paragraphs = doc.Paragraphs().Count();
  const word::Text cell = doc.Tables()(1).Cell(1, 2).Range().Text();
  const fs::path first = folder / "first.docx";
  doc.SaveAs(word::FromUtf8(first.string()));
  doc.Close();
  word::Document& again = app.Documents().Open(word::FromUtf8(first.string()));
  EXPECT_EQ(again.Paragraphs().Count(), paragraphs);
  EXPECT_EQ(word::ToUtf8(again.Tables()(1).Cell(1, 2).Range().Text()), word::ToUtf8(cell));
  again.Close();
  SavedTwice(app.Documents().Open(word::FromUtf8(first.string())));
  EXPECT_EQ(saved, testing_support::FileBytes(first));
  EXPECT_EQ(Count(kNested), 1);
  EXPECT_EQ(Count("document: imported chunks (w:altChunk)"), 1);
}

// --- properties the model does not hold ---

TEST_F(OoxmlKeptTables, AWidthTheUserSetsIsWrittenAndWhatHeLeftAsRead) {
  word::Document& doc = Open("hand-table-properties.docx");
  doc.Tables()(1).Cell(1, 1).SetWidth(100);
  SavedTwice(doc);
  const std::string percent = "document: table property tcW(type=pct w=1667)";
  EXPECT_EQ(Count(percent), Original(percent) - 1);
  EXPECT_EQ(Count("document: table property tcW(type=dxa w=2000)"),
            Original("document: table property tcW(type=dxa w=2000)") + 1);
  for (const char* kept : {"document: table property shd(color=auto fill=D9D9D9 val=clear)",
                           "document: table property vAlign(val=center)", "document: table property tblHeader()",
                           "document: table property tblLayout(type=autofit)"})
    EXPECT_EQ(Count(kept), Original(kept)) << kept;
}

}  // namespace kept_tables
