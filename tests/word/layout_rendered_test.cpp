// The layout against the office suite: documents built on the model's data
// (the layout tests' standard page), saved and rendered; each marked
// paragraph stands on the page of the rendering that the layout gives it.
// Skipped where the office suite or the PDF tools are not installed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "layout_fixture.h"
#include "tests/common/rendered_pages.h"
#include "word/model/utf8.h"
#include "word/ooxml/docx_writer.h"

namespace {

namespace fs = std::filesystem;
using word::Text;
using word::model::ParaEnd;

class RenderedLayout : public layout_test::Layout {
 protected:
  RenderedLayout() : folder_(fs::temp_directory_path() / ("rendered-layout-" + std::to_string(::getpid()))) {
    fs::create_directories(folder_);
  }
  ~RenderedLayout() override { fs::remove_all(folder_); }

  // The last paragraph, whose text names it, has its page compared.
  void Mark(const Text& text) { markers_.back().push_back({word::ToUtf8(text), Last()}); }
  void Marker(const Text& text) {
    Para(text);
    Mark(text);
  }

  // Builds a document (with `build`, then Open), saves it as `name` and
  // keeps the layout's page of each of its markers.
  void AddDocument(const std::string& name, const std::function<void()>& build) {
    Restart(true);
    markers_.emplace_back();
    build();
    Open();
    const word::layout::Pages pages = Laid();
    for (Marked& m : markers_.back()) m.page = pages.PageOfParagraph(m.paragraph);
    docs_.push_back(folder_ / (name + ".docx"));
    std::ofstream(docs_.back(), std::ios::binary) << word::ooxml::WriteDocx(doc->Data(), word::FromUtf8(name));
  }

  // Renders every document in one start of the office suite and compares
  // the pages (false: the suite is not installed).
  bool CompareWithTheRendering() {
    const auto rendered = testing_support::RenderedPagesOfEach(docs_, folder_ / "pages");
    if (rendered.empty()) return false;
    for (std::size_t i = 0; i < docs_.size(); ++i) {
      SCOPED_TRACE(docs_[i].filename().string());
      for (const Marked& m : markers_[i]) {
        int shown = -1;
        for (std::size_t p = 0; p < rendered[i].size() && shown < 0; ++p)
          if (rendered[i][p].find(m.text) != std::string::npos) shown = static_cast<int>(p);
        EXPECT_EQ(m.page, shown) << m.text;
      }
    }
    return true;
  }

 private:
  struct Marked {
    std::string text;
    int paragraph = 0, page = -1;
  };
  fs::path folder_;
  std::vector<fs::path> docs_;
  std::vector<std::vector<Marked>> markers_;
};

}  // namespace

// Rows that may not split: one that fits a page goes whole to the next,
// one taller than a page goes to the next page's head and breaks from there.
TEST_F(RenderedLayout, RowsThatMayNotSplitGoToTheNextPage) {
  for (const bool cantSplit : {false, true})
    for (const int lines : {9, 95}) {
      AddDocument("row-" + std::to_string(lines) + (cantSplit ? "-whole" : ""), [&] {
        Lines(40);
        word::model::TableData table;
        table.rows.resize(1);
        table.rows[0].cantSplit = cantSplit;
        word::model::CellData narrow, wide;
        narrow.width = 60;
        wide.width = 200;
        table.cells = {{narrow, wide}};
        data->tables[3] = table;
        Cell(u"行首", 1, 1);
        Mark(u"行首");
        Cell(Text(static_cast<std::size_t>(18 * lines), u'字'), 1, 2);
        Cell(u"", 1, 0, ParaEnd::RowEnd);
        Marker(u"表后");
        Lines(35);
        Marker(u"标记");
      });
    }
  if (!CompareWithTheRendering()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
}

namespace {

// A row of a table: its second cell's lines (18 characters each), and
// whether it is a heading row or may not split.
struct RowSpec {
  int lines = 1;
  bool heading = false, cantSplit = false;
};

std::vector<RowSpec> Rows(int n, RowSpec spec = {}) { return std::vector<RowSpec>(static_cast<std::size_t>(n), spec); }
std::vector<RowSpec> operator+(std::vector<RowSpec> a, const std::vector<RowSpec>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

}  // namespace

// Heading rows repeated at the head of each page a table runs on to, beside
// rows that break over a page and rows that may not split; heading rows at a
// page's foot going on with the first row; heading rows below the top and a
// table of heading rows alone, which repeat nothing.
TEST_F(RenderedLayout, HeadingRowsStandAgainAtTheHeadOfEachPageTheTableRunsOnTo) {
  const RowSpec heading{1, true, false};
  const struct {
    const char* name;
    int before;
    std::vector<RowSpec> rows;
  } tables[] = {
      {"headings", 0, Rows(2, heading) + Rows(77)},
      {"headings-at-foot", 40, Rows(2, heading) + Rows(78)},
      {"headings-over-a-breaking-row", 10, Rows(1, heading) + Rows(30) + Rows(1, {20}) + Rows(30)},
      {"headings-over-a-whole-row", 10, Rows(1, heading) + Rows(30) + Rows(1, {9, false, true}) + Rows(30)},
      {"heading-below-the-top", 0, Rows(1) + Rows(1, heading) + Rows(78)},
      {"headings-alone", 0, Rows(80, heading)},
  };
  for (const auto& t : tables)
    AddDocument(t.name, [&] {
      Lines(t.before);
      // Half-point rules all round, as a standard's tables draw them.
      const word::BorderData rule{1, 4, 0};
      word::model::TableData table;
      table.borders.fill(rule);
      word::model::CellData narrow, wide;
      narrow.width = 60;
      wide.width = 200;
      narrow.borders.fill(rule);
      wide.borders.fill(rule);
      for (const RowSpec& r : t.rows) {
        table.rows.emplace_back().heading = r.heading;
        table.rows.back().cantSplit = r.cantSplit;
        table.cells.push_back({narrow, wide});
      }
      data->tables[3] = table;
      for (std::size_t r = 0; r < t.rows.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        Cell(r == 0 ? u"表首" : u"行", row, 1);
        if (r == 0) Mark(u"表首");
        Cell(Text(static_cast<std::size_t>(18 * t.rows[r].lines - 1), u'字'), row, 2);
        Cell(u"", row, 0, ParaEnd::RowEnd);
      }
      Marker(u"表后");
      Lines(30);
      Marker(u"标记");
    });
  if (!CompareWithTheRendering()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
}
