// The skeleton of a new standard survives saving and opening again.
#include <gtest/gtest.h>

#include <filesystem>

#include "standard_fixture.h"
#include "structure/bookmark_names.h"
#include "structure/headers_footers.h"
#include "structure/page_skeleton.h"
#include "word/model/enums.h"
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

}  // namespace
}  // namespace structure
