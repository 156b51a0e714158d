// The skeleton of a new standard survives saving and opening again.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <utility>

#include "standard_fixture.h"
#include "structure/bookmark_names.h"
#include "structure/headers_footers.h"
#include "structure/page_skeleton.h"
#include "word/model/enums.h"
#include "word/model/model_data.h"
#include "word/model/range.h"
#include "word/model/tables.h"
#include "word/model/toc.h"
#include "word/model/units.h"

namespace structure {
namespace {

using word::wd::kHeaderFooterEvenPages;
using word::wd::kHeaderFooterPrimary;

class SavedStandardTest : public testing::NewDocumentTest {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("tesmara-structure-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(SavedStandardTest, SectionsHeadersFootersAndBookmarksComeBack) {
  const word::Text number = u"Q/HWT 001\u25002001";
  BuildStandard(number, true);

  word::Text file = word::FromUtf8((dir_ / "standard.docx").string());
  Doc().SaveAs(file);
  word::Document& doc = app.Documents().Open(file);
  ASSERT_EQ(&doc, &app.ActiveDocument());

  auto sections = doc.Sections();
  ASSERT_EQ(sections.Count(), 4);
  const int starts[] = {word::wd::kSectionNewPage, word::wd::kSectionOddPage,
                        word::wd::kSectionOddPage, word::wd::kSectionEvenPage};
  const float tops[] = {9, 31.5f, 31.5f, 25};
  const float lines[] = {47, 43, 43, 47};
  for (int s = 1; s <= 4; ++s) {
    SCOPED_TRACE(s);
    word::PageSetup ps = sections.Item(s).PageSetup();
    EXPECT_EQ(ps.SectionStart(), starts[s - 1]);
    EXPECT_NEAR(ps.TopMargin(), word::MillimetersToPoints(tops[s - 1]), 0.05);
    EXPECT_FLOAT_EQ(ps.LinesPage(), lines[s - 1]);
  }
  for (int index : {kHeaderFooterPrimary, kHeaderFooterEvenPages}) {
    SCOPED_TRACE(index);
    word::Text header = sections.Item(2).Headers().Item(index).Range().Text();
    EXPECT_EQ(header.substr(0, number.size()), number);
    EXPECT_TRUE(sections.Item(3).Headers().Item(index).LinkToPrevious());
    EXPECT_FALSE(sections.Item(4).Headers().Item(index).LinkToPrevious());
    EXPECT_EQ(sections.Item(2).Footers().Item(index).PageNumbers().NumberStyle(), 1);
    EXPECT_EQ(sections.Item(3).Footers().Item(index).PageNumbers().NumberStyle(), 0);
    EXPECT_TRUE(sections.Item(3).Footers().Item(index).PageNumbers().RestartNumberingAtSection());
    EXPECT_EQ(sections.Item(3).Footers().Item(index).PageNumbers().Count(), 1);
    EXPECT_EQ(sections.Item(4).Footers().Item(index).PageNumbers().Count(), 0);
  }
  EXPECT_TRUE(doc.Bookmarks().Exists(kBackCoverBookmark));
}

// The widths a command makes from the page setup (the text width) are whole
// twentieths of a point, as the file keeps them: a contents' page numbers
// and a body table's cells come out the same in the standard made in memory
// and in the same standard saved and opened again.
TEST_F(SavedStandardTest, WidthsMadeFromThePageSetupAreTheSameAfterAReopen) {
  BuildStandard(u"Q/HWT 001\u25002001", true);
  // In twips: the contents' right tab stop and a new body table's cell.
  auto made = [](word::Document& doc) {
    word::Range body = doc.Sections().Item(3).Range();
    word::Range start = doc.Range(body.Start(), body.Start());
    start.InsertBefore(u"范围\r");
    doc.Range(body.Start(), body.Start()).SetStyle(u"标题 1");
    doc.TablesOfContents().Add(doc.Range(body.Start(), body.Start()), u"");
    const int end = doc.Sections().Item(3).Range().End() - 1;
    const word::Table table = doc.Tables().Add(doc.Range(end, end), 1, 1);
    std::pair<long, long> twips{-1, -1};
    const auto& d = doc.Data();
    const word::model::Anchor& contents = *d.tocs.back()->range;
    for (int k = 0; k < d.main.ParaCount() && twips.first < 0; ++k) {
      const word::ParaProps& p = word::model::ParaFormat(d, d.main.Para(k).paraFormat);
      if (d.main.ParaEnd(k) > contents.Start() && p.tabStops && !p.tabStops->empty())
        twips.first = std::lround(p.tabStops->back().position * 20);
    }
    twips.second = std::lround(d.tables.at(table.Id()).cells.back()[0].width * 20);  // the row just made
    return twips;
  };
  const std::pair<long, long> inMemory = made(Doc());
  EXPECT_GT(inMemory.first, 0);
  const word::Text file = word::FromUtf8((dir_ / "standard.docx").string());
  Doc().SaveAs(file);
  Doc().Close();
  EXPECT_EQ(made(app.Documents().Open(file)), inMemory);
}

}  // namespace
}  // namespace structure
