#include "structure/end_line.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "standard_fixture.h"
#include "tests/common/drawn_cells.h"
#include "tests/common/file_bytes.h"
#include "tests/common/package_parts.h"
#include "structure/bookmark_names.h"
#include "word/model/document.h"
#include "word/model/enums.h"
#include "word/model/model_data.h"
#include "word/shell/options.h"
#include "word/model/tables.h"
#include "word/model/units.h"
#include "word/ooxml/package.h"
#include "word/system/system.h"

namespace structure {
namespace {

namespace fs = std::filesystem;
using testing_support::DrawnCell;
using testing_support::LastRowsCell;
using word::MillimetersToPoints;
using word::wd::kBorderBottom;
using word::wd::kBorderLeft;
using word::wd::kBorderRight;
using word::wd::kBorderTop;

class EndLineTest : public testing::NewDocumentTest {
 protected:
  // Paragraphs "正文", "" and "下一段".
  void WriteText() {
    Sel().TypeText(u"正文\r\r下一段");
  }
  void PlaceCaret(int position) {
    Doc().Range(position, position).Select();
  }
  word::Tables Tables() { return word::Tables(&Doc()); }
  word::Options& Options() { return app.Platform().Options(); }
  word::Range LastLine() { return Doc().Bookmarks().Item(kLastLineBookmark).Range(); }
};

struct CaretCase {
  const char* name;
  int caret;       // where the insertion point stands
  int tableStart;  // where the end line must begin
};

class EndLineCaretTest : public EndLineTest, public ::testing::WithParamInterface<CaretCase> {};

TEST_P(EndLineCaretTest, DrawsAStandAloneEndLineInFrontOfTheParagraph) {
  WriteText();
  PlaceCaret(GetParam().caret);
  InsertLastLine(m);

  EXPECT_TRUE(Boxes().empty());
  ASSERT_EQ(Tables().Count(), 1);
  word::Table table = Tables().Item(1);
  EXPECT_EQ(table.Range().Start(), GetParam().tableStart);
  ASSERT_EQ(table.Rows().Count(), 1);
  EXPECT_EQ(table.Rows().Item(1).Alignment(), 1);

  word::Cell cell = table.Cell(1, 1);
  EXPECT_FLOAT_EQ(cell.Width(), MillimetersToPoints(41.25f));
  EXPECT_EQ(cell.HeightRule(), 2);
  EXPECT_FLOAT_EQ(cell.Height(), MillimetersToPoints(5));
  EXPECT_EQ(cell.Range().ParagraphFormat().Alignment(), 2);
  EXPECT_FLOAT_EQ(cell.Range().Font().Size(), 8);
  word::Borders borders = cell.Borders();
  EXPECT_FALSE(borders.Item(kBorderLeft).Visible());
  EXPECT_FALSE(borders.Item(kBorderRight).Visible());
  EXPECT_FALSE(borders.Item(kBorderTop).Visible());
  EXPECT_TRUE(borders.Item(kBorderBottom).Visible());
  EXPECT_EQ(borders.Item(kBorderBottom).LineWidth(), 8);
  EXPECT_EQ(borders.Item(kBorderBottom).LineStyle(), Options().DefaultBorderLineStyle);

  // The bookmark spans the cell, which is left selected.
  EXPECT_TRUE(LastLine().IsEqual(cell.Range()));
  EXPECT_EQ(Sel().Start(), cell.Range().Start());
  EXPECT_EQ(Sel().End(), cell.Range().End());
  EXPECT_EQ(Options().DefaultBorderLineWidth, 4);
  EXPECT_TRUE(app.Platform().ScreenUpdating());
}

// "正文\r" is 3 units: the empty paragraph starts at 3.
INSTANTIATE_TEST_SUITE_P(
    Carets, EndLineCaretTest,
    ::testing::Values(CaretCase{"AtStartOfEmptyParagraph", 3, 3},
                      CaretCase{"InsideAParagraph", 1, 3}),
    [](const auto& c) { return std::string(c.param.name); });

// Drawn in an empty paragraph, the end line takes that paragraph's place, as
// a table added there does in the word processor: the paragraph behind it
// follows it directly (at the end of a part, its closing break), and no
// empty line of its own is left to run onto a page of its own.
TEST_F(EndLineTest, TakesThePlaceOfTheEmptyParagraphItIsDrawnIn) {
  struct Case {
    const char* what;
    word::Text text;
    int caret;
    word::Text behind;  // the paragraph behind the end line
  } cases[] = {
      {"between paragraphs", u"正文\r\r下一段", 3, u"下一段\r"},
      {"in front of a section break", u"正文\r\r", 3, u"\f"},
      {"at the end of the text, whose last paragraph stays", u"正文\r", 3, u"\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    while (app.Documents().Count() > 0) app.Documents().Item(1).Close();
    app.Documents().Add();
    Sel().TypeText(c.text);
    if (c.behind == u"\f") {
      Sel().InsertBreak(word::wd::kSectionBreakNextPage);
      Sel().TypeText(u"封底");
    }
    PlaceCaret(c.caret);
    InsertLastLine(m);
    ASSERT_EQ(Tables().Count(), 1);
    const int end = Tables().Item(1).Range().End();
    EXPECT_EQ(Tables().Item(1).Range().Start(), c.caret);
    const word::Range behind = Doc().Range(end, end).Paragraphs().Item(1).Range();
    EXPECT_EQ(behind.Text(), c.behind);
  }
}

// The grid columns each row of the document's first table takes: those it
// skips before its cells, its cells' spans, those it skips after them.
std::string GridOfRows(word::Document& doc) {
  std::string out;
  const word::model::TableData& t = doc.Data().tables.at(doc.Tables().Item(1).Id());
  for (std::size_t r = 0; r < t.cells.size(); ++r) {
    out += std::to_string(t.rows[r].gridBefore) + ":";
    for (const auto& c : t.cells[r]) out += std::to_string(1 + c.merged) + ",";
    out += ":" + std::to_string(t.rows[r].gridAfter) + "|";
  }
  return out;
}

// The rows of the saved file's last table as a reader draws them.
std::vector<std::vector<DrawnCell>> DrawnRows(const fs::path& file) {
  return testing_support::DrawnRows(
      word::ooxml::PackageReader(testing_support::FileBytes(file), u"end line").Read("word/document.xml"));
}

// A package whose body is `body`, on an A4 page of 2 cm margins at the sides
// (a text 9638 twips wide).
std::string PackageOf(const std::string& body) {
  return testing_support::PackageOf(
      {body + "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar w:top=\"1440\" w:right=\"1134\" "
              "w:bottom=\"1440\" w:left=\"1134\" w:header=\"851\" w:footer=\"992\" w:gutter=\"0\"/></w:sectPr>"});
}

// A table of rows of cells of `cellProps`, its properties `tableProps`, on a
// grid of the columns' widths (twips) given.
std::string TableXml(const std::string& tableProps, const std::vector<int>& grid, const std::string& cellProps,
                     int rows) {
  std::string out = "<w:tbl><w:tblPr>" + tableProps + "</w:tblPr><w:tblGrid>";
  for (int width : grid) out += "<w:gridCol w:w=\"" + std::to_string(width) + "\"/>";
  out += "</w:tblGrid>";
  for (int r = 0; r < rows; ++r) {
    out += "<w:tr>";
    for (std::size_t c = 0; c < grid.size(); ++c) out += "<w:tc><w:tcPr>" + cellProps + "</w:tcPr><w:p/></w:tc>";
    out += "</w:tr>";
  }
  return out + "</w:tbl>";
}

// The widths of a table's cells as they come from other writers: in twips,
// in percent of the table's width, automatic (the grid's), none at all; the
// table's own width in twips, in percent of the text's width, or automatic.
struct TableCase {
  const char* what;
  int columns;            // a table the dialog makes, of this many columns
  std::string table;      // else another writer's table, behind 正文 and in front of an empty paragraph
  long drawnWidth;        // how wide a reader draws the table (twips); 0: the text's width
};
const std::vector<TableCase>& TableCases() {
  static const std::string kLook = "<w:tblLook w:val=\"04A0\" w:firstRow=\"1\" w:lastRow=\"0\"/>";
  static const std::vector<TableCase> cases = {
      {"the dialog's, of one column", 1, "", 0},
      {"the dialog's, of three columns", 3, "", 0},
      {"python-docx's: cells in twips, the table automatic", 0,
       TableXml("<w:tblStyle w:val=\"TableGrid\"/><w:tblW w:type=\"auto\" w:w=\"0\"/>" + kLook, {2880, 2880, 2880},
                "<w:tcW w:type=\"dxa\" w:w=\"2880\"/>", 3),
       8640},
      {"pandoc's: cells of no width, the table automatic", 0,
       TableXml("<w:tblStyle w:val=\"Table\"/><w:tblW w:type=\"auto\" w:w=\"0\"/>" + kLook, {2640, 2640, 2640}, "",
                3),
       7920},
      {"pandoc's of relative widths: cells of no width, the table the text's width", 0,
       TableXml("<w:tblStyle w:val=\"Table\"/><w:tblW w:type=\"pct\" w:w=\"5000\"/>" + kLook, {2451, 5468}, "", 2),
       9638},
      {"the office suite's: cells in twips, the table the text's width", 0,
       TableXml("<w:tblW w:w=\"5000\" w:type=\"pct\"/><w:jc w:val=\"left\"/><w:tblInd w:w=\"-7\" w:type=\"dxa\"/>"
                "<w:tblLayout w:type=\"fixed\"/>",
                {3843, 3460, 4035}, "<w:tcW w:w=\"3843\" w:type=\"dxa\"/>", 2),
       9638},
      {"cells in percent of a table of 80 % of the text's width", 0,
       TableXml("<w:tblW w:w=\"4000\" w:type=\"pct\"/><w:tblLayout w:type=\"autofit\"/>", {2000, 2000, 2000},
                "<w:tcW w:w=\"1667\" w:type=\"pct\"/>", 2),
       7710},
      {"cells and table automatic", 0,
       TableXml("<w:tblW w:w=\"0\" w:type=\"auto\"/>", {1500, 2500, 3500}, "<w:tcW w:w=\"0\" w:type=\"auto\"/>", 2),
       7500},
      {"a row that skips the grid's first column", 0,
       "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"2000\"/>"
       "<w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"3000\"/></w:tblGrid><w:tr><w:tc><w:p/></w:tc><w:tc><w:p/></w:tc>"
       "<w:tc><w:p/></w:tc></w:tr><w:tr><w:trPr><w:gridBefore w:val=\"1\"/></w:trPr><w:tc><w:p/></w:tc>"
       "<w:tc><w:p/></w:tc></w:tr></w:tbl>",
       8000},
      {"a row that skips the grid's last column", 0,
       "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"2000\"/>"
       "<w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"3000\"/></w:tblGrid><w:tr><w:tc><w:p/></w:tc><w:tc><w:p/></w:tc>"
       "<w:tc><w:p/></w:tc></w:tr><w:tr><w:trPr><w:gridAfter w:val=\"1\"/></w:trPr><w:tc><w:p/></w:tc>"
       "<w:tc><w:p/></w:tc></w:tr></w:tbl>",
       8000},
      {"a centred row that skips columns on both sides, unequally", 0,
       "<w:tbl><w:tblPr><w:tblW w:w=\"8000\" w:type=\"dxa\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"1000\"/>"
       "<w:gridCol w:w=\"3000\"/><w:gridCol w:w=\"2000\"/><w:gridCol w:w=\"2000\"/></w:tblGrid><w:tr>"
       "<w:tc><w:tcPr><w:gridSpan w:val=\"2\"/></w:tcPr><w:p/></w:tc><w:tc><w:p/></w:tc><w:tc><w:p/></w:tc></w:tr>"
       "<w:tr><w:trPr><w:gridBefore w:val=\"1\"/><w:gridAfter w:val=\"1\"/><w:jc w:val=\"center\"/></w:trPr>"
       "<w:tc><w:p/></w:tc><w:tc><w:p/></w:tc></w:tr></w:tbl>",
       8000},
  };
  return cases;
}

// Behind a table of any number of columns, the dialog's or another writer's
// of widths of any kind, the end line is its last row, a cell 41.25 mm wide
// in the middle of the table as a reader draws it, in the model and in the
// saved file, which reads back as the model held it; the table above keeps
// the width it was drawn at.
TEST_F(EndLineTest, JoinsTheTableDirectlyAboveAsItsLastRow) {
  const fs::path file = fs::temp_directory_path() / ("end-line-" + std::to_string(::getpid()) + ".docx");
  for (const TableCase& c : TableCases()) {
    SCOPED_TRACE(c.what);
    while (app.Documents().Count() > 0) app.Documents().Item(1).Close();
    long drawnWidth = c.drawnWidth;
    int rows = 3;
    if (c.columns > 0) {
      app.Documents().Add();
      WriteText();
      word::Table above = Tables().Add(Doc().Range(3, 3), 3, c.columns);
      above.Cell(3, 1).Borders().Item(kBorderTop).SetVisible(true);
      const word::model::PageSetupData& page = Doc().Data().sections.front()->pageSetup;
      drawnWidth = std::lround((page.pageWidth - page.leftMargin - page.rightMargin) * 20);
    } else {
      testing_support::WriteFileBytes(file, PackageOf("<w:p><w:r><w:t>正文</w:t></w:r></w:p>" + c.table + "<w:p/>"));
      app.Documents().Open(word::FromUtf8(file.string()));
      rows = Tables().Item(1).Rows().Count();
    }
    // The rows above as a reader draws them before the end line joins them.
    Doc().SaveAs(word::FromUtf8(file.string()));
    const std::vector<std::vector<DrawnCell>> above = DrawnRows(file);
    ASSERT_EQ(above.size(), static_cast<std::size_t>(rows));
    PlaceCaret(Tables().Item(1).Range().End());
    InsertLastLine(m);

    ASSERT_EQ(Tables().Count(), 1);
    word::Table table = Tables().Item(1);
    ASSERT_EQ(table.Rows().Count(), rows + 1);
    for (int r = 1; r <= rows + 1; ++r) EXPECT_EQ(table.Rows().Item(r).Alignment(), 1) << r;
    word::Cell cell = table.Cell(rows + 1, 1);
    EXPECT_TRUE(LastLine().IsEqual(cell.Range()));
    EXPECT_FLOAT_EQ(cell.Width(), MillimetersToPoints(41.25f));
    EXPECT_TRUE(cell.Borders().Item(kBorderBottom).Visible());
    EXPECT_FALSE(cell.Borders().Item(kBorderLeft).Visible());
    EXPECT_TRUE(Boxes().empty());

    // Saved, and saved again once opened.
    const std::string grid = GridOfRows(Doc());
    for (int save = 1; save <= 2; ++save) {
      SCOPED_TRACE(save);
      EXPECT_EQ(GridOfRows(Doc()), grid);
      Doc().SaveAs(word::FromUtf8(file.string()));
      const std::vector<std::vector<DrawnCell>> drawnRows = DrawnRows(file);
      ASSERT_EQ(drawnRows.size(), above.size() + 1);
      const DrawnCell drawn = drawnRows.back().front();
      EXPECT_NEAR(drawn.width, 2339, 3);  // 41.25 mm
      EXPECT_NEAR(drawn.left, (drawn.grid - drawn.width) / 2, 3);
      EXPECT_NEAR(drawn.grid, drawnWidth, 3);
      // The rows above stand where they stood, each whole with what it skips.
      for (std::size_t r = 0; r < above.size(); ++r) {
        ASSERT_EQ(drawnRows[r].size(), above[r].size()) << "row " << r + 1;
        for (std::size_t k = 0; k < above[r].size(); ++k) {
          EXPECT_NEAR(drawnRows[r][k].left, above[r][k].left, 3) << "row " << r + 1 << ", cell " << k + 1;
          EXPECT_NEAR(drawnRows[r][k].width, above[r][k].width, 3) << "row " << r + 1 << ", cell " << k + 1;
        }
      }
      Doc().Close();
      app.Documents().Open(word::FromUtf8(file.string()));
    }
  }
  fs::remove(file);
}

// A width given the end line later, in the same session or once the document
// is opened again, places it anew: centred, as wide as it was given, behind
// the dialog's table or another writer's whose rows skip columns, whose rows
// stay where they stood.
TEST_F(EndLineTest, AWidthGivenItLaterPlacesItAgainWhetherOrNotTheDocumentWasReopened) {
  const fs::path file = fs::temp_directory_path() / ("end-line-width-" + std::to_string(::getpid()) + ".docx");
  for (const TableCase& c : TableCases()) {
    const bool skips = c.table.find("w:gridBefore") != std::string::npos || c.table.find("w:gridAfter") != std::string::npos;
    if (c.columns != 3 && !skips) continue;
    SCOPED_TRACE(c.what);
    std::string grids[2];
    std::vector<std::vector<DrawnCell>> drawnRows[2];
    for (const bool reopened : {false, true}) {
      SCOPED_TRACE(reopened ? "reopened" : "in the same session");
      while (app.Documents().Count() > 0) app.Documents().Item(1).Close();
      if (c.columns > 0) {
        app.Documents().Add();
        WriteText();
        Tables().Add(Doc().Range(3, 3), 3, c.columns);
      } else {
        testing_support::WriteFileBytes(file, PackageOf("<w:p><w:r><w:t>正文</w:t></w:r></w:p>" + c.table + "<w:p/>"));
        app.Documents().Open(word::FromUtf8(file.string()));
      }
      PlaceCaret(Tables().Item(1).Range().End());
      InsertLastLine(m);
      if (reopened) {
        Doc().SaveAs(word::FromUtf8(file.string()));
        Doc().Close();
        app.Documents().Open(word::FromUtf8(file.string()));
      }
      LastLine().Cells().Item(1).SetWidth(MillimetersToPoints(60));
      grids[reopened] = GridOfRows(Doc());
      Doc().SaveAs(word::FromUtf8(file.string()));
      drawnRows[reopened] = DrawnRows(file);
      ASSERT_FALSE(drawnRows[reopened].empty());
      const DrawnCell drawn = drawnRows[reopened].back().front();
      EXPECT_NEAR(drawn.width, 3402, 3);  // 60 mm
      EXPECT_NEAR(drawn.left, (drawn.grid - drawn.width) / 2, 3);
    }
    EXPECT_EQ(grids[1], grids[0]);
    ASSERT_EQ(drawnRows[1].size(), drawnRows[0].size());
    for (std::size_t r = 0; r < drawnRows[0].size(); ++r) {
      ASSERT_EQ(drawnRows[1][r].size(), drawnRows[0][r].size());
      for (std::size_t k = 0; k < drawnRows[0][r].size(); ++k)
        EXPECT_NEAR(drawnRows[1][r][k].left, drawnRows[0][r][k].left, 3) << "row " << r + 1 << ", cell " << k + 1;
    }
  }
  fs::remove(file);
}

TEST_F(EndLineTest, IsRefusedInsideATable) {
  WriteText();
  word::Table table = Tables().Add(Doc().Range(3, 3), 2, 2);
  word::Range inCell = table.Cell(2, 1).Range();
  Doc().Range(inCell.Start(), inCell.End() + 2).Select();
  Host().AnswerMessageBox(word::mb::kOk);
  InsertLastLine(m);

  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].prompt, u"不能在表中插入终结线");
  EXPECT_EQ(Boxes()[0].icon, word::mb::kCritical);
  EXPECT_EQ(Boxes()[0].buttons, word::mb::kOkOnly);
  EXPECT_EQ(Boxes()[0].title, u"Tesmara");
  EXPECT_EQ(table.Rows().Count(), 2);
  EXPECT_FALSE(Doc().Bookmarks().Exists(kLastLineBookmark));
  EXPECT_EQ(Sel().Start(), inCell.Start());
  EXPECT_EQ(Sel().End(), inCell.Start());
}

TEST_F(EndLineTest, LeavesTheUsersDefaultBorderWidthAsItWas) {
  WriteText();
  Options().DefaultBorderLineWidth = 18;  // 2.25 pt
  PlaceCaret(3);
  InsertLastLine(m);
  EXPECT_EQ(LastLine().Cells().Item(1).Borders().Item(kBorderBottom).LineWidth(), 8);
  EXPECT_EQ(Options().DefaultBorderLineWidth, 18);
}

TEST_F(EndLineTest, ASecondEndLineTakesTheBookmark) {
  Sel().TypeText(u"正文\r\r下一段\r\r末段");  // an empty paragraph stays between the two
  PlaceCaret(3);
  InsertLastLine(m);
  int lastParagraph = Doc().Range().Paragraphs().Last().Range().Start();
  PlaceCaret(lastParagraph);
  InsertLastLine(m);
  ASSERT_EQ(Tables().Count(), 2);
  EXPECT_TRUE(LastLine().IsEqual(Tables().Item(2).Cell(1, 1).Range()));
}

// The run stops when a failure's report finds no answer: the wait cursor and
// screen updating come back all the same.
TEST_F(EndLineTest, TheBusyBracketEndsWhenAReportStopsTheRun) {
  WriteText();
  PlaceCaret(3);
  m.ReleaseWordApp();
  EXPECT_THROW(InsertLastLine(m), word::HostError);
  EXPECT_EQ(app.Platform().System().Cursor(), word::cursor::kNormal);
}

}  // namespace
}  // namespace structure
