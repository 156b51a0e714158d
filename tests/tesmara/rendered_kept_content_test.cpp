// Packages other programs write, opened and saved with no edit (or with no
// edit but a field update), as the office suite lays them out: the saved file's pages look as the original's do, page
// for page, as images. Both are rendered on this machine with the same fonts
// (scripts/render-fonts.conf), all in one start of the office suite.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "component/module.h"
#include "host/host_services.h"
#include "program_run.h"
#include "structure/end_line.h"
#include "tests/common/file_bytes.h"
#include "tests/common/page_images.h"
#include "tests/common/rendered_pages.h"
#include "tests/word/kept_corpus.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/range.h"
#include "word/model/tables.h"
#include "word/model/utf8.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"

namespace {

namespace fs = std::filesystem;
using tesmara_test::ProgramTest;

// The resolution of the images compared: a word, a rule or a box edge is a
// few pixels, the anti-aliasing of text that moved a fraction of a point is
// not, and a page takes a fraction of the time a finer one would.
constexpr int kDpi = 50;
// Pixels of a page that may differ beyond anti-aliasing: fewer than a letter.
constexpr int kStrayPixels = 8;

// How often each word (a run of characters between white space) shows.
std::map<std::string, int> Words(const std::vector<std::string>& pages) {
  std::map<std::string, int> out;
  for (const std::string& page : pages) {
    std::istringstream in(page);
    for (std::string word; in >> word;) ++out[word];
  }
  return out;
}

// The words one rendering shows more often than the other, at most `limit`.
std::string MoreIn(const std::map<std::string, int>& a, const std::map<std::string, int>& b, int limit = 20) {
  std::string out;
  int shown = 0, more = 0;
  for (const auto& [word, n] : a) {
    auto it = b.find(word);
    const int extra = n - (it == b.end() ? 0 : it->second);
    if (extra <= 0) continue;
    more += extra;
    if (shown++ < limit) out += " " + word + (extra > 1 ? "×" + std::to_string(extra) : "");
  }
  return std::to_string(more) + (more ? ":" + out + (shown > limit ? " …" : "") : "");
}

// Where a page differs, in centimetres from its top left corner.
std::string Where(const testing_support::PageDifference& d) {
  char text[160];
  auto cm = [](int pixels) { return pixels * 2.54 / kDpi; };
  std::snprintf(text, sizeof text, "%d pixels from (%.1f, %.1f) to (%.1f, %.1f) cm", d.pixels, cm(d.left), cm(d.top),
                cm(d.right + 1), cm(d.bottom + 1));
  return text;
}

TEST_F(ProgramTest, AnotherWritersFileSavedWithNoEditShowsTheSamePages) {
  if (!testing_support::CanRenderPages()) GTEST_SKIP() << "the office suite or the PDF tools are not installed";
  std::vector<fs::path> docs;  // the original and the saved file of each, in turn
  for (const testing_support::KeptFixture& fixture : testing_support::KeptCorpus()) {
    if (fixture.drawnOtherwise) continue;
    const fs::path original = testing_support::KeptFolder() / fixture.file;
    const std::string stem = original.stem().string();
    docs.push_back(root / (stem + ".docx"));
    fs::copy_file(original, docs.back());
    docs.push_back(root / (stem + "-saved.docx"));
    std::ofstream(docs.back(), std::ios::binary) << testing_support::KeptSaved(fixture);
  }
  const std::vector<fs::path> pdfs = testing_support::RenderToPdfs(docs, root / "pages");
  ASSERT_EQ(pdfs.size(), docs.size());
  for (std::size_t i = 0; i < docs.size(); i += 2) {
    const std::string file = docs[i].filename().string();
    const std::vector<testing_support::PageImage> before = testing_support::PageImagesOf(pdfs[i], kDpi);
    const std::vector<testing_support::PageImage> after = testing_support::PageImagesOf(pdfs[i + 1], kDpi);
    std::string differs;
    if (before.size() != after.size()) {
      differs += "\n  " + std::to_string(before.size()) + " pages, saved " + std::to_string(after.size());
    }
    for (std::size_t page = 0; page < std::min(before.size(), after.size()); ++page) {
      const testing_support::PageDifference d = testing_support::Difference(before[page], after[page]);
      if (d.pixels > kStrayPixels) differs += "\n  page " + std::to_string(page + 1) + ": " + Where(d);
    }
    if (differs.empty()) continue;
    const std::map<std::string, int> wordsBefore = Words(testing_support::PagesOf(pdfs[i]));
    const std::map<std::string, int> wordsAfter = Words(testing_support::PagesOf(pdfs[i + 1]));
    ADD_FAILURE() << file << ": the saved file shows other pages than the original" << differs
                  << "\n  words the original shows more often " << MoreIn(wordsBefore, wordsAfter)
                  << "\n  words the saved file shows more often " << MoreIn(wordsAfter, wordsBefore);
  }
}

// The end line drawn behind another writer's table whose second row skips
// the grid's first column (python-docx-row-skipping-a-column.docx): the saved
// file's page shows the original's with the end line's rule alone added
// under the table, no row moved.
TEST_F(ProgramTest, TheEndLineJoinedToAnotherWritersTableAddsItsRuleAndMovesNoRow) {
  if (!testing_support::CanRenderPages()) GTEST_SKIP() << "the office suite or the PDF tools are not installed";
  const fs::path original = root / "skipping.docx", saved = root / "skipping-end-line.docx";
  fs::copy_file(testing_support::KeptFolder() / "python-docx-row-skipping-a-column.docx", original);
  {
    word::Application app;
    component::Module m(app);
    m.AttachWordApp();
    host::AttachHostServices(m);
    word::Document& doc = app.Documents().Open(word::FromUtf8(original.string()));
    const int behind = doc.Tables()(1).Range().End();
    doc.Range(behind, behind).Select();
    structure::InsertLastLine(m);
    ASSERT_EQ(doc.Tables()(1).Rows().Count(), 4);
    doc.SaveAs(word::FromUtf8(saved.string()));
  }
  const std::vector<fs::path> pdfs = testing_support::RenderToPdfs({original, saved}, root / "pages");
  ASSERT_EQ(pdfs.size(), 2u);
  const std::vector<testing_support::PageImage> before = testing_support::PageImagesOf(pdfs[0], kDpi);
  const std::vector<testing_support::PageImage> after = testing_support::PageImagesOf(pdfs[1], kDpi);
  ASSERT_EQ(before.size(), 1u);
  ASSERT_EQ(after.size(), 1u);
  const testing_support::PageDifference d = testing_support::Difference(before[0], after[0]);
  // One line of a pixel or two, 41.25 mm wide.
  EXPECT_LE(d.bottom - d.top, 2) << Where(d);
  EXPECT_NEAR((d.right - d.left + 1) * 25.4 / kDpi, 41.25, 2.5) << Where(d);
}

}  // namespace
