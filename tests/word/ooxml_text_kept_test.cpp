// Opening a package keeps every character of its runs, whatever state its
// field characters and its tables are in: a field that never closes, or whose
// parts stand in different cells, leaves its text as text; rows shorter or
// longer than the table's grid are made to fill one grid. What was opened
// saves and reads back as the same model, and takes edits.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/word/dense_packages.h"
#include "tests/word/ooxml_document_model.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/invariants.h"
#include "word/model/range.h"
#include "word/model/selection.h"
#include "word/model/tables.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"

using namespace word;
using namespace word::model;

namespace {

// The paragraphs' text of a story without their marks, each closed by '|'.
std::string Paragraphs(const Story& s) {
  Text out;
  for (int k = 0; k < s.ParaCount(); ++k) out += s.Slice(s.ParaStart(k), s.ParaEnd(k) - 1) + u"|";
  return ToUtf8(out);
}

std::string P(const std::string& inside) { return "<w:p>" + inside + "</w:p>"; }
std::string T(const std::string& text) { return "<w:r><w:t>" + text + "</w:t></w:r>"; }
std::string Char(const char* type) { return std::string("<w:r><w:fldChar w:fldCharType='") + type + "'/></w:r>"; }
std::string Code(const std::string& code) { return "<w:r><w:instrText>" + code + "</w:instrText></w:r>"; }
std::string Cell(const std::string& inside, const std::string& props = "") {
  return "<w:tc>" + (props.empty() ? "" : "<w:tcPr>" + props + "</w:tcPr>") + inside + "</w:tc>";
}
std::string Row(const std::string& cells, const std::string& props = "") {
  return "<w:tr>" + (props.empty() ? "" : "<w:trPr>" + props + "</w:trPr>") + cells + "</w:tr>";
}
std::string Grid(int columns) {
  std::string out = "<w:tblGrid>";
  for (int i = 0; i < columns; ++i) out += "<w:gridCol w:w='1000'/>";
  return out + "</w:tblGrid>";
}
const std::string kBegin = Char("begin"), kSeparate = Char("separate"), kEnd = Char("end");

std::unique_ptr<DocData> Read(const testing_support::PackageParts& parts) {
  return ooxml::ReadDocx(testing_support::PackageOf(parts), u"text.docx");
}

// Every row of every table fills the table's grid, as the model's rule asks.
void ExpectRowsFillTheGrid(const DocData& d) {
  for (const auto& [id, t] : d.tables) {
    for (std::size_t r = 0; r < t.cells.size(); ++r) {
      EXPECT_FALSE(t.cells[r].empty()) << "table " << id << " row " << r;
      EXPECT_EQ(RowGridSpan(t, r), RowGridSpan(t, 0)) << "table " << id << " row " << r;
    }
  }
}

// A "+" typed at the start of every cell.
void TypeInEveryCell(Document& doc) {
  Story& main = doc.Data().main;
  for (int k = main.ParaCount() - 1; k >= 0; --k) {
    if (main.Para(k).kind == ParaEnd::Cell) doc.Range(main.ParaStart(k), main.ParaStart(k)).InsertAfter(u"+");
  }
}

// Opens the package as a user does, saves it under a new name with no edits
// and opens that: the two models are equal.
void ExpectSameModelAfterSaveAs(const testing_support::PackageParts& parts) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("text-kept-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path opened = folder / "opened.docx", saved = folder / "saved.docx";
  {
    std::ofstream(opened, std::ios::binary) << testing_support::PackageOf(parts);
  }
  Application app;
  Document& doc = app.Documents().Open(FromUtf8(opened.string()));
  doc.SaveAs(FromUtf8(saved.string()));
  Document& back = app.Documents().Open(FromUtf8(saved.string()));
  EXPECT_EQ(ooxml_test::Differences(doc.Data(), back.Data()), "");
  std::filesystem::remove_all(folder);
}

struct FieldCase {
  const char* name;
  std::string body;
  std::string text;     // the main story's paragraphs
  std::string results;  // each field's result, closed by '|'

};

std::vector<FieldCase> FieldCases() {
  const std::string page = kBegin + Code(" PAGE ") + kSeparate + T("7") + kEnd;
  const std::string table = "<w:tbl>" + Grid(2) + Row(Cell(P(kBegin + Code("PAGE") + T("a"))) + Cell(P(T("b")))) +
                            "</w:tbl>";
  return {
      {"a begin alone", P(kBegin + T("one")) + P(T("two")), "one|two|", ""},
      {"a begin and its code, never closed", P(T("x") + kBegin + Code("PAGE") + T("one")) + P(T("two")),
       "xone|two|", ""},
      {"a begin and a separate, never closed", P(kBegin + Code("PAGE") + kSeparate + T("one")) + P(T("two")),
       "one|two|", ""},
      {"a separate without a begin", P(T("a") + kSeparate + T("b") + kEnd + T("c")), "abc|", ""},
      {"an end without a begin, then a field", P(kEnd + T("a") + page), "a7|", "7|"},
      {"an unclosed field around a closed one", P(kBegin + Code("IF ") + T("a") + page + T("b")), "a7b|", "7|"},
      {"a closed field after an unclosed one", P(kBegin + T("a")) + P(page + T("b")), "a|7b|", "7|"},
      {"a field across paragraphs", P(T("a") + kBegin + Code("PAGE") + kSeparate + T("1")) + P(T("2") + kEnd + T("b")),
       "a1|2b|", "1\r2|"},
      {"a begin in a cell, text in the next", table + P(T("after")), "a|b||after|", ""},
      {"a begin before a table, its end behind it",
       P(kBegin + Code("PAGE") + T("code")) + table + P(kSeparate + T("7") + kEnd),
       "|a|b||7|", "7|"},
      {"a field whose result holds a table", P(kBegin + Code("PAGE") + kSeparate + T("7")) + table + P(kEnd + T("b")),
       "7|a|b||b|", "7\ra\ab\a\a|"},
      {"begin and separate in different cells",
       "<w:tbl>" + Grid(2) + Row(Cell(P(T("a") + kBegin + Code("PAGE"))) + Cell(P(kSeparate + T("3") + kEnd))) +
           "</w:tbl>" + P(T("b")),
       "a|3||b|", ""},
      {"begin and separate in different rows",
       "<w:tbl>" + Grid(1) + Row(Cell(P(T("a") + kBegin + Code("PAGE")))) + Row(Cell(P(kSeparate + T("3") + kEnd))) +
           "</w:tbl>",
       "a||3|||", ""},
      {"begin, separate and end in three cells",
       "<w:tbl>" + Grid(3) + Row(Cell(P(kBegin + Code("PAGE") + T("x"))) + Cell(P(kSeparate + T("3"))) + Cell(P(kEnd + T("c")))) +
           "</w:tbl>",
       "x|3|c|||", ""},
      {"empty results at the ends of cells",
       "<w:tbl>" + Grid(2) + Row(Cell(P(T("a") + kBegin + Code("PAGE") + kSeparate + kEnd)) +
                                 Cell(P(kBegin + Code("PAGE") + kSeparate + kEnd))) + "</w:tbl>",
       "a||||", "||"},
      {"a field ending in the next row",
       "<w:tbl>" + Grid(1) + Row(Cell(P(page.substr(0, page.size() - kEnd.size())))) + Row(Cell(P(kEnd + T("z")))) +
           "</w:tbl>",
       "7||z|||", ""},
      {"a begin whose section ends",
       P("<w:pPr><w:sectPr/></w:pPr>" + kBegin + T("one")) + P(T("two") + kEnd), "one|two|", ""},
      {"a begin inside a text box",
       P(T("a") + "<w:r><w:pict><v:shape style='width:10pt;height:10pt'><v:textbox><w:txbxContent>" +
         P(kBegin + T("box")) + "</w:txbxContent></v:textbox></v:shape></w:pict></w:r>" + T("b")) +
           P(T("c")),
       "ab|c|", ""},
  };
}

TEST(OoxmlTextKept, FieldsThatNeverCloseLeaveTheirTextAsText) {
  for (const FieldCase& c : FieldCases()) {
    SCOPED_TRACE(c.name);
    auto d = Read({c.body});
    EXPECT_EQ(Paragraphs(d->main), c.text);
    std::string results;
    for (const auto& f : d->fields) results += ToUtf8(f->result->story->Slice(f->result->Start(), f->result->End())) + "|";
    EXPECT_EQ(results, c.results);
    for (const auto& s : d->shapes) EXPECT_EQ(Paragraphs(*s->text), "box|");
    ExpectSameModelAfterSaveAs({c.body});
  }
}

// The stories read apart from the main text: a footnote and a header. A field
// left open in one reaches no other.
TEST(OoxmlTextKept, AFieldLeftOpenInAFootnoteOrAHeaderStaysThere) {
  const std::string body = P(T("a") + "<w:r><w:footnoteReference w:id='1'/></w:r>" + T("b")) + P(T("c")) +
                           "<w:sectPr><w:headerReference w:type='default' r:id='rIdH1'/></w:sectPr>";
  const testing_support::PackageParts parts{
      body, "<w:footnote w:id='1'>" + P(kBegin + Code("PAGE") + T("note")) + P(T("more")) + "</w:footnote>",
      {P(kBegin + Code("PAGE") + T("head")) + P(kSeparate + T("er"))}};
  auto d = Read(parts);
  EXPECT_EQ(Paragraphs(d->main), "a1b|c|");
  ASSERT_EQ(d->footnotes.size(), 1u);
  EXPECT_EQ(Paragraphs(*d->footnotes[0]->text), "note|more|");
  ASSERT_TRUE(d->sections.back()->headersFooters[0]);
  EXPECT_EQ(Paragraphs(*d->sections.back()->headersFooters[0]), "head|er|");
  EXPECT_TRUE(d->fields.empty());
  ExpectSameModelAfterSaveAs(parts);
}

// Rows as other writers leave them: fewer cells than the grid, spans past it,
// columns skipped before or after, no grid at all, no cells at all. Each
// keeps its text, every row fills one grid, and an edit in every cell keeps
// the model's rules.
TEST(OoxmlTextKept, RaggedRowsFillOneGrid) {
  const std::string two = Cell(P(T("a"))) + Cell(P(T("b")));
  struct Case {
    const char* name;
    std::string table;
    std::string text;
  } cases[] = {
      {"a row short of the grid", Grid(2) + Row(two) + Row(Cell(P(T("c")))), "a|b||c||"},
      {"a span past the grid", Grid(2) + Row(two) + Row(Cell(P(T("c")), "<w:gridSpan w:val='5'/>")), "a|b||c||"},
      {"a row longer than the grid", Grid(1) + Row(Cell(P(T("a")))) + Row(two), "a||a|b||"},
      {"columns skipped before and after",
       Grid(3) + Row(Cell(P(T("a"))) + Cell(P(T("b"))) + Cell(P(T("c")))) +
           Row(Cell(P(T("d"))), "<w:gridBefore w:val='1'/><w:gridAfter w:val='1'/>"),
       "a|b|c||d||"},
      {"no grid", Row(Cell(P(T("a")))) + Row(two + Cell(P(T("c")))), "a||a|b|c||"},
      {"a row without cells", Grid(1) + Row(Cell(P(T("a")))) + Row(""), "a||||"},
      {"rows and cells inside content controls",
       Grid(2) + "<w:sdt><w:sdtContent>" + Row("<w:sdt><w:sdtContent>" + two + "</w:sdtContent></w:sdt>") +
           "</w:sdtContent></w:sdt>",
       "a|b||"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string body = "<w:tbl>" + c.table + "</w:tbl>" + P(T("end"));
    auto d = Read({body});
    EXPECT_EQ(Paragraphs(d->main), c.text + "end|");
    ExpectRowsFillTheGrid(*d);
    CheckInvariants(d->main, 0, -1, d.get());  // aborts when broken
    ExpectSameModelAfterSaveAs({body});

    Application app;
    Document& doc = app.Documents().Add(Read({body}), u"ragged.docx");
    TypeInEveryCell(doc);
    ExpectRowsFillTheGrid(doc.Data());
  }
}

// The cells of each row of the document's only table.
std::vector<std::size_t> CellsPerRow(const DocData& d) {
  std::vector<std::size_t> out;
  for (const auto& row : d.tables.begin()->second.cells) out.push_back(row.size());
  return out;
}

// Rows short of a wide grid take it with one cell each, however wide: one row
// of cells that each span the most a span may, rows of one cell below it.
// Read, edited by the table commands (typing, a row added below, the wide
// row's cells merged into one) and saved, it reads back the same.
TEST(OoxmlTextKept, AShortRowTakesAWideGridWithOneCell) {
  auto table = [](int wide, int rows) {
    std::string cells;
    for (int c = 0; c < wide; ++c) cells += Cell(P(T("w")), "<w:gridSpan w:val='63'/>");
    std::string body = "<w:tbl>" + Row(cells);
    for (int r = 0; r < rows; ++r) body += Row(Cell(P(T("n"))));
    return body + "</w:tbl>" + P(T("end"));
  };
  // The table: 1,000 cells of 63 columns, 99 rows of one cell.
  {
    auto d = Read({table(1000, 99)});
    std::vector<std::size_t> expected(100, 1);
    expected[0] = 1000;
    EXPECT_EQ(CellsPerRow(*d), expected);
    ExpectRowsFillTheGrid(*d);
  }
  const std::string body = table(3, 4);
  auto d = Read({body});
  EXPECT_EQ(CellsPerRow(*d), (std::vector<std::size_t>{3, 1, 1, 1, 1}));
  EXPECT_EQ(GridSpan(d->tables.begin()->second.cells.back()), 189);
  ExpectSameModelAfterSaveAs({body});

  Application app;
  Document& doc = app.Documents().Add(Read({body}), u"wide.docx");
  TypeInEveryCell(doc);
  const int behind = doc.Tables().Item(1).Range().End();
  doc.Tables().Add(doc.Range(behind, behind), 1, 2);
  doc.Tables().Item(1).Rows().Item(1).Cells().Merge();
  ExpectRowsFillTheGrid(doc.Data());
  CheckInvariants(doc.Data().main, 0, -1, &doc.Data());
  EXPECT_EQ(CellsPerRow(doc.Data()), (std::vector<std::size_t>{1, 1, 1, 1, 1, 2}));
  auto back = ooxml::ReadDocx(ooxml::WriteDocx(doc.Data(), u"wide.docx"), u"wide.docx");
  EXPECT_EQ(ooxml_test::Differences(doc.Data(), *back), "");
}

}  // namespace
