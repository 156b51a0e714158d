// Packages other programs write, opened and saved with no edit, as the office
// suite lays them out: the saved file shows the pages and the words the
// original shows. Both are rendered on this machine with the same fonts, so
// what is compared depends on the fonts only in the same way for both.
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "tests/common/file_bytes.h"
#include "tests/common/rendered_pages.h"
#include "tests/word/kept_corpus.h"
#include "word/model/utf8.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"

namespace {

namespace fs = std::filesystem;
using tesmara_test::ProgramTest;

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

TEST_F(ProgramTest, AnotherWritersFileSavedWithNoEditShowsTheSamePagesAndWords) {
  if (!testing_support::CanRenderPages()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
  std::vector<fs::path> docs;  // the original and the saved file of each, in turn
  for (const testing_support::KeptFixture& fixture : testing_support::KeptCorpus()) {
    const fs::path original = testing_support::KeptFolder() / fixture.file;
    const std::string stem = original.stem().string();
    docs.push_back(root / (stem + ".docx"));
    fs::copy_file(original, docs.back());
    docs.push_back(root / (stem + "-saved.docx"));
    const word::Text label = word::FromUtf8(fixture.file);
    std::ofstream(docs.back(), std::ios::binary)
        << word::ooxml::WriteDocx(*word::ooxml::ReadDocx(testing_support::FileBytes(original), label), label);
  }
  const std::vector<std::vector<std::string>> pages = testing_support::RenderedPagesOfEach(docs, root / "pages");
  ASSERT_EQ(pages.size(), docs.size());
  for (std::size_t i = 0; i < docs.size(); i += 2) {
    const std::string file = docs[i].filename().string();
    EXPECT_EQ(pages[i].size(), pages[i + 1].size()) << file << ": pages of the original and of the saved file";
    const std::map<std::string, int> before = Words(pages[i]), after = Words(pages[i + 1]);
    EXPECT_TRUE(before == after) << file << ": words the original shows more often " << MoreIn(before, after)
                                 << "\n  words the saved file shows more often " << MoreIn(after, before);
  }
}

}  // namespace
