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
    Restart();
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
