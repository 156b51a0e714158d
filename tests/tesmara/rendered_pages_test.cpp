// The standards the example sessions write, as another word processor lays
// them out: the office suite renders them (blank pages kept, as they print on
// both sides) and the pages' text is read back from the PDF.
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "word/application.h"
#include "word/document.h"
#include "word/paragraphs.h"
#include "word/range.h"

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

TEST_F(RenderedPagesTest, AConvertedStandardPrintsCoverForewordBodyAndBackCoverOnTheirPages) {
  Result r = RunSession(tesmara_test::Example("convert-standard.session"), "--quiet");
  ASSERT_EQ(r.status, 0) << r.out;
  std::vector<std::string> pages = RenderedPages(root / "out" / "converted-standard.docx");
  if (pages.empty()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
  // Cover, blank, foreword (odd), blank, body (odd), back cover (even).
  ASSERT_EQ(pages.size(), 6u) << r.out;
  EXPECT_NE(pages[0].find("2001-08-01 发布"), std::string::npos) << pages[0];
  EXPECT_EQ(pages[1].find_first_not_of(" \n"), std::string::npos) << pages[1];
  EXPECT_NE(pages[2].find("前   言"), std::string::npos) << pages[2];
  EXPECT_NE(pages[4].find("1 范围"), std::string::npos) << pages[4];
  // The back cover's upward number comes out whole, on one line.
  EXPECT_NE(pages[5].find("Q/KST 002\u25002001"), std::string::npos) << pages[5];
}

// A word of a rendered page: its text and its box's left and top edges.
struct PageWord {
  std::string text;
  double left = 0, top = 0;
};

// The words of each page at its foot (the lowest tenth), read with their
// boxes; empty when the tools are missing.
std::vector<std::vector<PageWord>> FooterWords(const fs::path& pdf, double& pageWidth) {
  Result boxes = RunShell("pdftotext -bbox '" + pdf.string() + "' -");
  EXPECT_EQ(boxes.status, 0) << boxes.out;
  std::vector<std::vector<PageWord>> pages;
  double height = 0;
  std::istringstream in(boxes.out);
  auto attribute = [](const std::string& line, const std::string& name) {
    const std::size_t at = line.find(name + "=\"");
    return at == std::string::npos ? 0.0 : std::stod(line.substr(at + name.size() + 2));
  };
  for (std::string line; std::getline(in, line);) {
    if (line.find("<page ") != std::string::npos) {
      pages.emplace_back();
      pageWidth = attribute(line, "width");
      height = attribute(line, "height");
    } else if (line.find("<word ") != std::string::npos && !pages.empty()) {
      const std::size_t open = line.find('>') + 1;
      PageWord w{line.substr(open, line.find('<', open) - open), attribute(line, "xMin"), attribute(line, "yMin")};
      if (w.top > height * 0.9) pages.back().push_back(w);
    }
  }
  return pages;
}

TEST_F(RenderedPagesTest, PageNumbersStandOnTheOutsideOfEachPage) {
  Result r = RunSession(tesmara_test::Example("new-standard.session"), "--quiet");
  ASSERT_EQ(r.status, 0) << r.out;
  // The body made long enough for odd and even pages.
  const fs::path longer = root / "longer.docx";
  {
    word::Application app;
    word::Document& doc = app.Documents().Open(word::FromUtf8((root / "out" / "new-standard.docx").string()));
    word::Paragraphs paragraphs = doc.Paragraphs();
    for (int i = 1; i <= paragraphs.Count(); ++i) {
      word::Range p = paragraphs.Item(i).Range();
      if (p.Text().find(u"本部分适用于") == word::Text::npos) continue;
      word::Text more;
      for (int k = 0; k < 120; ++k) more += u"\r本部分适用于各类产品的试验。";
      doc.Range(p.End() - 1, p.End() - 1).InsertBefore(more);
      break;
    }
    doc.SaveAs(word::FromUtf8(longer.string()));
  }
  if (RenderedPages(longer).empty()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
  double width = 0;
  const std::vector<std::vector<PageWord>> feet = FooterWords(root / "pages" / "longer.pdf", width);
  // Cover, blank, the foreword on page 3, blank, the body from page 5 on.
  struct Expected {
    std::size_t page;
    const char* number;
    bool right;
  };
  for (const Expected& e : {Expected{3, "I", true}, Expected{5, "1", true}, Expected{6, "2", false},
                            Expected{7, "3", true}}) {
    SCOPED_TRACE(e.number);
    ASSERT_GE(feet.size(), e.page);
    const std::vector<PageWord>& words = feet[e.page - 1];
    ASSERT_EQ(words.size(), 1u) << "one page number at the foot of page " << e.page;
    EXPECT_EQ(words[0].text, e.number);
    EXPECT_EQ(words[0].left > width / 2, e.right) << words[0].left << " of " << width;
  }
}

}  // namespace
