// The standards the example sessions write, as another word processor lays
// them out: the office suite renders them (blank pages kept, as they print on
// both sides) and the pages' text is read back from the PDF.
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

namespace fs = std::filesystem;
using tesmara_test::ProgramTest;
using tesmara_test::Result;
using tesmara_test::RunShell;

class RenderedPagesTest : public ProgramTest {
 protected:
  // The text of each page of the rendered document, or empty when the office
  // suite or the PDF tools are missing.
  std::vector<std::string> RenderedPages(const fs::path& docx) {
    if (RunShell("command -v soffice || command -v libreoffice").status != 0 ||
        RunShell("command -v pdftotext").status != 0)
      return {};
    const fs::path pages = root / "pages";
    Result render = RunShell("'" + std::string(TESMARA_SOURCE_DIR) + "/scripts/render-pages.sh' '" + docx.string() +
                          "' '" + pages.string() + "'");
    EXPECT_EQ(render.status, 0) << render.out;
    const fs::path pdf = pages / (docx.stem().string() + ".pdf");
    Result text = RunShell("pdftotext -layout '" + pdf.string() + "' -");
    EXPECT_EQ(text.status, 0) << text.out;
    std::vector<std::string> out(1);
    for (char c : text.out) {
      if (c == '\f') {
        out.emplace_back();
      } else {
        out.back() += c;
      }
    }
    if (out.back().find_first_not_of(" \n") == std::string::npos) out.pop_back();
    return out;
  }
};

// How many spaces stand between two words depends on the glyphs' widths: a
// run of them counts as one.
bool Shows(const std::string& page, const std::string& text) {
  auto squeeze = [](const std::string& s) {
    std::string out;
    for (char c : s) {
      if (c == ' ' && !out.empty() && out.back() == ' ') continue;
      out += c;
    }
    return out;
  };
  return squeeze(page).find(squeeze(text)) != std::string::npos;
}

TEST_F(RenderedPagesTest, AConvertedStandardPrintsCoverForewordBodyAndBackCoverOnTheirPages) {
  Result r = RunSession(tesmara_test::Example("convert-standard.session"), "--quiet");
  ASSERT_EQ(r.status, 0) << r.out;
  std::vector<std::string> pages = RenderedPages(root / "out" / "converted-standard.docx");
  if (pages.empty()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
  // Cover, blank, foreword (odd), blank, body (odd), back cover (even).
  ASSERT_EQ(pages.size(), 6u) << r.out;
  EXPECT_TRUE(Shows(pages[0], "2001-08-01 发布")) << pages[0];
  EXPECT_EQ(pages[1].find_first_not_of(" \n"), std::string::npos) << pages[1];
  EXPECT_TRUE(Shows(pages[2], "前 言")) << pages[2];
  EXPECT_TRUE(Shows(pages[4], "1 范围")) << pages[4];
  // The back cover's upward number comes out whole, on one line.
  EXPECT_TRUE(Shows(pages[5], "Q/KST 002\u25002001")) << pages[5];
}

}  // namespace
