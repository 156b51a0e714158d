// The standards the example sessions write, as another word processor lays
// them out: the office suite renders them (blank pages kept, as they print on
// both sides) and the pages' text is read back from the PDF.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "elements/captions.h"
#include "host/module.h"
#include "structure/annex_heading.h"
#include "styles/definers.h"
#include "word/model/enums.h"
#include "word/model/selection.h"
#include "program_run.h"
#include "tests/common/shell.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/paragraphs.h"
#include "word/model/range.h"
#include "word/ooxml/docx_writer.h"
#include "structure/page_procedures.h"
#include "word/shell/dialog_host.h"
#include "word/shell/platform.h"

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
    if (testing_support::OfficeSuite().empty() || RunShell("command -v pdftotext").status != 0)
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

// The text with every run of blanks made one space, so that a title's
// spacing, which depends on the fonts, does not count.
std::string Collapsed(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' || c == '\n') {
      if (out.empty() || out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

TEST_F(RenderedPagesTest, TheOptionalPagesPrintOnPagesOfTheirOwnInTheStandardsOrder) {
  Result made = RunSession(tesmara_test::Example("new-standard.session"), "--quiet");
  ASSERT_EQ(made.status, 0) << made.out;
  Result r = RunSession(tesmara_test::Example("optional-pages.session"), "--quiet");
  ASSERT_EQ(r.status, 0) << r.out;
  // The contents page comes from its dialog; its page procedure is called
  // here as the dialog's OK calls it.
  const fs::path withContents = root / "out" / "with-contents.docx";
  {
    word::Application app;
    host::Module m(app);
    m.AttachWordApp();
    word::Document& d = app.Documents().Open(word::FromUtf8((root / "out" / "optional-pages.docx").string()));
    structure::InsertContentsPage(m);
    ASSERT_TRUE(app.Platform().Host().MessageBoxes().empty());
    d.SaveAs(word::FromUtf8(withContents.string()));
  }
  std::vector<std::string> pages = RenderedPages(withContents);
  if (pages.empty()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
  // The page each title stands on, each on a page of its own, in order.
  const char* titles[] = {"目 次", "前 言", "引 言", "范围", "参考文献", "索 引"};
  std::vector<std::size_t> at;
  for (const char* title : titles) {
    std::size_t found = pages.size();
    for (std::size_t i = 0; i < pages.size() && found == pages.size(); ++i)
      if (Collapsed(pages[i]).find(title) != std::string::npos) found = i;
    ASSERT_LT(found, pages.size()) << title;
    at.push_back(found);
  }
  for (std::size_t i = 1; i < at.size(); ++i) EXPECT_LT(at[i - 1], at[i]) << titles[i];
  // No page holds the title of another part.
  for (std::size_t i = 0; i < at.size(); ++i) {
    for (std::size_t j = 0; j < at.size(); ++j) {
      if (i != j) {
        EXPECT_EQ(Collapsed(pages[at[i]]).find(titles[j]), std::string::npos) << titles[i] << " / " << titles[j];
      }
    }
  }
  EXPECT_NE(Collapsed(pages[at[5]]).find("索引条目"), std::string::npos) << pages[at[5]];
}

// Sequence fields and custom footnote marks as the office suite shows them:
// the annexes' hidden counters show nothing, the captions their letters, and
// each footnote its own mark once, beside its own text.
TEST_F(RenderedPagesTest, AnnexCaptionsHiddenCountersAndFootnoteMarksShowAsInTheModel) {
  word::Application app;
  word::Document& doc = app.Documents().Add();
  auto& sel = doc.Selection();
  auto field = [&](const word::Text& code) { doc.Fields().Add(sel.Range(), -1, code); };
  for (const char16_t* annex : {u"A", u"B"}) {
    sel.TypeText(u"HEAD" + word::Text(annex) + u"[");
    for (const char16_t* hidden : {u"SEQ 附录 \\h", u"SEQ 附录表 \\h\\r", u"SEQ 附录图 \\h\\r"}) field(hidden);
    sel.TypeText(u"]");
    sel.TypeParagraph();
    for (int table = 0; table < 2; ++table) {
      sel.TypeText(u"表 ");
      field(u"SEQ 附录 \\* ALPHABETIC\\c");
      sel.TypeText(u".");
      field(u"SEQ 附录表");
      sel.TypeParagraph();
    }
  }
  sel.TypeText(u"甲乙丙");
  const int at = sel.Start() - 3;
  doc.Footnotes().Add(doc.Range(at + 3, at + 3), u"3）", u"丙注");
  doc.Footnotes().Add(doc.Range(at + 1, at + 1), u"1）", u"甲注");
  doc.Footnotes().Add(doc.Range(at + 4, at + 4), u"2）", u"乙注");
  doc.Fields().Update();
  const fs::path docx = root / "fields.docx";
  std::ofstream(docx, std::ios::binary) << word::ooxml::WriteDocx(doc.Data(), u"fields.docx");

  std::vector<std::string> pages = RenderedPages(docx);
  if (pages.empty()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
  const std::string& page = pages[0];
  for (const char* shown : {"HEADA[]", "表 A.1", "表 A.2", "HEADB[]", "表 B.1", "表 B.2", "甲1）乙2）丙3）"})
    EXPECT_NE(page.find(shown), std::string::npos) << shown << "\n" << page;
  EXPECT_EQ(page.find("11"), std::string::npos) << page;
  // Each mark twice (text and footnote), each footnote's text behind its own mark.
  std::size_t last = page.find("丙3）");
  for (const char* note : {"1）|甲注", "2）|乙注", "3）|丙注"}) {
    const std::string text(note);
    const std::string mark = text.substr(0, text.find('|')), own = text.substr(text.find('|') + 1);
    const std::size_t inNote = page.find(mark, last);
    EXPECT_NE(inNote, std::string::npos) << note << "\n" << page;
    EXPECT_EQ(page.find(mark, inNote + 1), std::string::npos) << "shown twice: " << note << "\n" << page;
    const std::size_t ownText = page.find(own, inNote);
    EXPECT_NE(ownText, std::string::npos) << note << "\n" << page;
    last = ownText;
  }
}

TEST_F(RenderedPagesTest, BodyAndAnnexCaptionsShowTheNumbersOfTheModel) {
  word::Application app;
  host::Module m(app);
  m.AttachWordApp();
  word::Document& doc = app.Documents().Add();
  styles::DefineParaStyle(app);
  auto& sel = doc.Selection();
  sel.TypeText(u"正文");
  auto caption = [&](void (*insert)(word::Application&)) {
    sel.TypeParagraph();
    insert(app);
  };
  caption(elements::InsertFigureCaption);
  caption(elements::InsertTableCaption);
  caption(elements::InsertFigureCaption);
  for (char16_t letter : {u'A', u'B'}) {
    sel.EndKey(word::wd::kStory);
    sel.TypeParagraph();
    structure::AddBzfl(app, structure::kNormativeAnnex, u"附录" + word::Text(1, letter), true, letter);
    elements::InsertAnnexFigureCaption(app);
    caption(elements::InsertAnnexTableCaption);
    caption(elements::InsertAnnexFigureCaption);
  }
  std::vector<std::string> shown;
  for (int i = 1; i <= doc.Paragraphs().Count(); ++i) {
    word::Paragraph p = doc.Paragraphs().Item(i);
    if (p.Style().NameLocal().ends_with(u"题")) {
      word::Text text = p.Range().Text();
      if (text.starts_with(u"图 ") || text.starts_with(u"表 ")) shown.push_back(word::ToUtf8(text.substr(0, text.size() - 1)));
    }
  }
  ASSERT_EQ(shown, (std::vector<std::string>{"图 1", "表 1", "图 2", "图 A.1", "表 A.1", "图 A.2", "图 B.1", "表 B.1",
                                             "图 B.2"}));
  const fs::path docx = root / "captions.docx";
  std::ofstream(docx, std::ios::binary) << word::ooxml::WriteDocx(doc.Data(), u"captions.docx");

  std::vector<std::string> pages = RenderedPages(docx);
  if (pages.empty()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
  // Whether a blank shows between the word and the number depends on the glyphs.
  auto unspaced = [](std::string s) {
    std::erase(s, ' ');
    return s;
  };
  std::string all;
  for (const std::string& page : pages) all += unspaced(page) + "\n";
  std::size_t from = 0;
  for (const std::string& number : shown) {
    const std::string text = unspaced(number);
    const std::size_t at = all.find(text, from);
    EXPECT_NE(at, std::string::npos) << text << "\n" << all;
    if (at != std::string::npos) from = at + text.size();
  }
  EXPECT_EQ(all.find("0."), std::string::npos) << all;
}

// The elements example as the office suite prints it: the notes', items' and
// examples' labels and numbers before their texts, each clause footnote's mark
// once in the text and once beside its own text at the foot of the page.
TEST_F(RenderedPagesTest, ElementsShowTheirMarksAndNumbers) {
  Result made = RunSession(tesmara_test::Example("new-standard.session"), "--quiet");
  ASSERT_EQ(made.status, 0) << made.out;
  Result r = RunSession(tesmara_test::Example("elements.session"), "--quiet");
  ASSERT_EQ(r.status, 0) << r.out;
  std::vector<std::string> pages = RenderedPages(root / "out" / "elements.docx");
  if (pages.empty()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
  std::string body;
  for (const std::string& page : pages)
    if (Shows(page, "3 要求")) body = page;
  ASSERT_FALSE(body.empty());
  for (const char* shown : {"注：单独的注。", "注 1：第一个注。", "注 2：第二个注。", "a） 字母列项；", "1） 数字列项；",
                            "b） 继续的字母列项。", "示例1：第一个示例。", "示例2：第二个示例。", "本部分规定了……。2）",
                            "1）先出现的脚注。", "2）后插入的脚注。"})
    EXPECT_TRUE(Shows(body, shown)) << shown << "\n" << body;
  // A custom mark shows once in its footnote, not twice.
  for (const char* doubled : {"1）1）", "2）2）"}) EXPECT_FALSE(Shows(body, doubled)) << doubled << "\n" << body;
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
