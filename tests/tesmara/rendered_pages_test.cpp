// The standards the example sessions write, as another word processor lays
// them out: the office suite renders them (blank pages kept, as they print on
// both sides) and the pages' text is read back from the PDF.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "elements/captions.h"
#include "host/module.h"
#include "structure/annex_heading.h"
#include "styles/definers.h"
#include "word/model/enums.h"
#include "word/model/selection.h"
#include "office_rendering.h"
#include "program_run.h"
#include "layout_standards.h"
#include "realistic_standard.h"
#include "tests/common/rendered_pages.h"
#include "word/model/toc.h"
#include "word/model/application.h"
#include "word/model/document.h"
#include "word/layout/page_layout.h"
#include "word/model/bookmarks.h"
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

bool Shows(const std::string& page, const std::string& text);

class RenderedPagesTest : public ProgramTest {
 protected:
  // The text of each page of the rendered document, or empty when the office
  // suite or the PDF tools are missing.
  std::vector<std::string> RenderedPages(const fs::path& docx) {
    return testing_support::RenderedPages(docx, root / "pages");
  }
  // The pages of the standard that an example session saves as `saved`, run
  // after new-standard.session.
  std::vector<std::string> ExamplePages(const std::string& session, const std::string& saved) {
    Result made = RunSession(tesmara_test::Example("new-standard.session"), "--quiet");
    EXPECT_EQ(made.status, 0) << made.out;
    Result r = RunSession(tesmara_test::Example(session), "--quiet");
    EXPECT_EQ(r.status, 0) << r.out;
    return RenderedPages(root / "out" / saved);
  }

  // The contents of the complete standard and the annexes against the office
  // suite's rendering (below).
  void ExpectTheExamplesContentsExact(bool machineFonts);

  // Runs the example after new-standard.session and renders what it saved:
  // the page that holds the chapter 要求, or empty when the tools are missing.
  std::string RequirementsPage(const char* session, const char* saved) {
    std::string body;
    for (const std::string& page : ExamplePages(session, saved))
      if (Shows(page, "3 要求")) body = page;
    return body;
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

// What a python-docx program (behind its imports of sys and docx) prints of a
// saved document, or nothing when the system's Python lacks the reader.
std::optional<Result> ReadInPython(const fs::path& folder, const std::string& program, const fs::path& docx) {
  const std::string python = testing_support::PythonWith("docx");
  if (python.empty()) return std::nullopt;
  const fs::path script = folder / "read.py";
  std::ofstream(script) << "import sys, docx\n" << program;
  return RunShell(python + " " + testing_support::Quoted(script) + " " + testing_support::Quoted(docx));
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

// The annexes example as the office suite prints it: each annex begun on a new
// page begins one, the captions read their own annex's letter, and every
// entry of the contents and of the list of annex figures has its leader and
// its page number, the annex entries' lines standing as typed.
TEST_F(RenderedPagesTest, TheAnnexesBeginTheirPagesAndTheContentsListsHaveLeadersOnEveryEntry) {
  std::vector<std::string> pages = ExamplePages("annexes.session", "annexes.docx");
  if (pages.empty()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
  // The last page that shows the text (captions show on the contents page too).
  auto pageOf = [&pages](const std::string& text) {
    for (std::size_t i = pages.size(); i-- > 0;)
      if (Shows(pages[i], text)) return i;
    ADD_FAILURE() << "not shown: " << text;
    return pages.size();
  };
  // A in front of the others, B after a page break, C on a new page, D run on.
  EXPECT_EQ(pageOf("术语的正文。"), pageOf("图 A.1 术语图示"));
  EXPECT_EQ(pageOf("检验规则的正文。"), pageOf("图 B.1 检验装置"));
  EXPECT_LT(pageOf("术语的正文。"), pageOf("检验规则的正文。"));
  EXPECT_LT(pageOf("检验规则的正文。"), pageOf("使用说明的正文。"));
  EXPECT_EQ(pageOf("使用说明的正文。"), pageOf("记录表格的正文。"));

  const std::size_t contents = pageOf("目 次");
  ASSERT_LT(contents, pages.size());
  const std::string& page = pages[contents];
  EXPECT_TRUE(Shows(Collapsed(page), "（规范性附录）")) << page;
  for (const char* entry : {"前 言", "1 范围", "术语", "记录表格", "图 A.1 术语图示", "图 B.1 检验装置"}) {
    std::istringstream lines(page);
    std::string found;
    for (std::string line; std::getline(lines, line);)
      if (Shows(line, entry)) found = line;
    const std::size_t end = found.find_last_not_of(' ');
    EXPECT_NE(found.find("··"), std::string::npos) << entry << "\n" << page;
    ASSERT_NE(end, std::string::npos) << entry << "\n" << page;
    // Right-aligned: the line ends in the entry's page number.
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(found[end])) || found[end] == 'I' || found[end] == 'V')
        << entry << "\n" << page;
  }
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
  if (!tesmara_test::CanRender()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
  const std::string body = RequirementsPage("elements.session", "elements.docx");
  ASSERT_FALSE(body.empty());
  for (const char* shown : {"注：单独的注。", "注 1：第一个注。", "注 2：第二个注。", "a） 字母列项；", "1） 数字列项；",
                            "b） 继续的字母列项。", "示例1：第一个示例。", "示例2：第二个示例。", "本部分规定了……。2）",
                            "1）先出现的脚注。", "2）后插入的脚注。"})
    EXPECT_TRUE(Shows(body, shown)) << shown << "\n" << body;
  // A custom mark shows once in its footnote, not twice.
  for (const char* doubled : {"1）1）", "2）2）"}) EXPECT_FALSE(Shows(body, doubled)) << doubled << "\n" << body;
}

// The tables example as the office suite prints it: the figure's text, the
// captions and the unit line under 要求, in the order typed, then the table.
TEST_F(RenderedPagesTest, TheTablesExampleShowsItsFigureCaptionsAndUnitLine) {
  if (!tesmara_test::CanRender()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
  const std::string body = Collapsed(RequirementsPage("tables.session", "tables.docx"));
  ASSERT_FALSE(body.empty());
  std::size_t from = body.find("3 要求");
  for (const char* shown : {"图中文字", "图 1 结构示意图", "图 2 安装示意图", "表 1 尺寸", "表 2 钢材成分", "单位为毫米",
                            "注 1：钢材的成分按熔炼分析。", "4 试验方法"}) {
    const std::size_t at = body.find(shown, from);
    EXPECT_NE(at, std::string::npos) << shown << "\n" << body;
    if (at != std::string::npos) from = at;
  }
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

// The page a number of the footer shows, Roman or Arabic; 0 for none.
int PageValue(const std::string& number) {
  if (!number.empty() && std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::stoi(number);
  auto digit = [](char c) { return c == 'I' ? 1 : c == 'V' ? 5 : c == 'X' ? 10 : c == 'L' ? 50 : 0; };
  int value = 0;
  for (std::size_t i = 0; i < number.size(); ++i) {
    const int d = digit(number[i]);
    if (d == 0) return 0;
    value += i + 1 < number.size() && digit(number[i + 1]) > d ? -d : d;
  }
  return value;
}

// The text without blanks of any width.
std::string Unspaced(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ' || text[i] == '\n') continue;
    if (text.compare(i, 3, "\u3000") == 0) {
      i += 2;
      continue;
    }
    out += text[i];
  }
  return out;
}

// Each entry of the contents and the lists of figures and tables of a saved
// standard: the first line of its text, without blanks, and the page it gives.
std::vector<std::pair<std::string, std::string>> ContentsEntries(word::Document& doc) {
  std::vector<std::pair<std::string, std::string>> entries;
  word::TablesOfContents tables = doc.TablesOfContents();
  for (int t = 1; t <= tables.Count(); ++t) {
    std::stringstream lines(word::ToUtf8(tables.Item(t).Range().Text()));
    for (std::string line; std::getline(lines, line, '\r');) {
      const std::size_t tab = line.rfind('\t');
      if (tab == std::string::npos) continue;
      entries.emplace_back(Unspaced(line.substr(0, std::min(tab, line.find('\v')))), line.substr(tab + 1));
    }
  }
  return entries;
}

std::vector<std::pair<std::string, std::string>> ContentsEntries(const fs::path& docx) {
  word::Application app;
  return ContentsEntries(app.Documents().Open(word::FromUtf8(docx.string())));
}

// The entries of a saved standard's contents once they are written again
// from the pages its layout gives it, opened from its file.
std::vector<std::pair<std::string, std::string>> ContentsWrittenAgain(const fs::path& docx) {
  word::Application app;
  word::Document& doc = app.Documents().Open(word::FromUtf8(docx.string()));
  word::TablesOfContents tables = doc.TablesOfContents();
  for (int t = 1; t <= tables.Count(); ++t) tables.Item(t).Update();
  return ContentsEntries(doc);
}

// The contents' entries against the pages the office suite renders: how many
// give the page their heading stands on, how many one page off, and a line
// for each.
struct ContentsFit {
  int exact = 0, offByOne = 0, total = 0;
  std::string report;
};

// Pages without numbers (`numberedInOrder`) are numbered from 1, the
// contents standing on the first.
ContentsFit FitOfContents(const std::vector<std::pair<std::string, std::string>>& entries,
                          const std::vector<std::string>& pages, bool numberedInOrder = false) {
  ContentsFit fit;
  // The page each heading stands on, behind the contents pages (those with leaders).
  std::size_t first = numberedInOrder ? 1 : 0;
  for (std::size_t i = 0; i < pages.size() && !numberedInOrder; ++i)
    if (pages[i].find("\u00b7\u00b7\u00b7") != std::string::npos) first = i + 1;
  for (const auto& [heading, number] : entries) {
    std::string shown;
    for (std::size_t i = first; i < pages.size() && shown.empty(); ++i) {
      std::stringstream lines(pages[i]);
      std::string foot;
      bool found = false;
      for (std::string line; std::getline(lines, line);) {
        if (Unspaced(line).empty()) continue;
        found = found || Unspaced(line).rfind(heading, 0) == 0;
        foot = Unspaced(line);
      }
      if (found) shown = numberedInOrder ? std::to_string(i + 1) : foot;
    }
    const int given = PageValue(number), actual = PageValue(shown);
    if (given == actual && given > 0) ++fit.exact;
    else if (given > 0 && actual > 0 && std::abs(given - actual) == 1) ++fit.offByOne;
    fit.report += heading + ": contents " + number + ", page " + shown + "\n";
  }
  fit.total = static_cast<int>(entries.size());
  return fit;
}

// The complete standard (clauses at five levels, the annexes' clauses,
// figures and tables) and the annexes (four annexes, new page and run on),
// written by the program with the tests' pinned fonts or the machine's own,
// against the office suite's rendering with the same fonts: every entry gives
// the page its heading stands on.
void RenderedPagesTest::ExpectTheExamplesContentsExact(bool machineFonts) {
  Result made = RunSession(tesmara_test::Example("new-standard.session"), "--quiet", machineFonts);
  ASSERT_EQ(made.status, 0) << made.out;
  const struct {
    const char* session;
    const char* saved;
    std::size_t entries;
  } standards[] = {{"complete-standard.session", "complete-standard.docx", 27},
                   {"annexes.session", "annexes.docx", 10}};
  std::vector<fs::path> docs;
  std::vector<std::vector<std::pair<std::string, std::string>>> entries;
  for (const auto& standard : standards) {
    SCOPED_TRACE(standard.saved);
    Result r = RunSession(tesmara_test::Example(standard.session), "--quiet", machineFonts);
    ASSERT_EQ(r.status, 0) << r.out;
    docs.push_back(root / "out" / standard.saved);
    entries.push_back(ContentsEntries(docs.back()));
    ASSERT_GE(entries.back().size(), standard.entries);
  }
  // Both in one start of the office suite.
  const auto rendered = testing_support::RenderedPagesOfEach(docs, root / "pages", machineFonts);
  if (rendered.empty()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
  for (std::size_t i = 0; i < docs.size(); ++i) {
    SCOPED_TRACE(docs[i].filename().string());
    const ContentsFit fit = FitOfContents(entries[i], rendered[i]);
    EXPECT_EQ(fit.exact, fit.total) << fit.report;
  }
}

TEST_F(RenderedPagesTest, TheContentsGiveThePagesTheHeadingsStandOnInTheOfficeSuite) {
  ExpectTheExamplesContentsExact(false);
}

// The same with the machine's own fonts, as a user's machine lays it out and
// a user's office suite draws it: the standard's 宋体, which the machine may
// lack, set in the font the office suite substitutes for it.
TEST_F(RenderedPagesTest, TheContentsGiveTheOfficeSuitesPagesWithTheMachinesOwnFonts) {
  ExpectTheExamplesContentsExact(true);
}

// Standards written as a user writes one (tests/tesmara/realistic_standard.h),
// with clause footnotes, tables and three annexes: one whose contents were
// made first and updated once everything was written, one whose contents
// were made last. Nearly every entry gives the page the office suite shows
// its heading on, and none is more than one page off.
TEST_F(RenderedPagesTest, TheContentsOfRealisticStandardsGiveTheOfficeSuitesPages) {
  if (!tesmara_test::CanRender()) GTEST_SKIP() << "the office suite or the PDF tools are not installed";
  Result made = RunSession(tesmara_test::Example("new-standard.session"), "--quiet");
  ASSERT_EQ(made.status, 0) << made.out;
  std::vector<fs::path> docs;
  std::vector<std::vector<std::pair<std::string, std::string>>> entries;
  for (const bool contentsFirst : {true, false}) {
    const std::string saved = contentsFirst ? "contents-first.docx" : "contents-last.docx";
    SCOPED_TRACE(saved);
    const fs::path session = root / (saved + ".session");
    std::ofstream(session) << tesmara_test::RealisticStandardSession(contentsFirst, saved);
    Result r = RunSession(session, "--quiet");
    ASSERT_EQ(r.status, 0) << r.out;
    docs.push_back(root / "out" / saved);
    entries.push_back(ContentsEntries(docs.back()));
    ASSERT_GE(entries.back().size(), 30u);
  }
  // Both in one start of the office suite.
  const auto rendered = testing_support::RenderedPagesOfEach(docs, root / "pages");
  ASSERT_EQ(rendered.size(), docs.size());
  int exact = 0, total = 0;
  for (std::size_t i = 0; i < docs.size(); ++i) {
    const std::string saved = docs[i].filename().string();
    SCOPED_TRACE(saved);
    const ContentsFit fit = FitOfContents(entries[i], rendered[i]);
    std::cout << saved << ": " << fit.exact << " of " << fit.total << " entries exact\n";
    EXPECT_EQ(fit.exact + fit.offByOne, fit.total) << "entries off by more than one page\n" << fit.report;
    EXPECT_GE(fit.exact * 100, fit.total * 95) << fit.report;
    exact += fit.exact;
    total += fit.total;
  }
  EXPECT_GE(exact * 100, total * 95);
}

// A document of another writer: built-in headings, which keep with the
// next paragraph, each behind one to nine lines and in front of a paragraph
// of three lines under widow control, of three kept together, or of five
// under widow control in turn, on the standard's page, its contents on the
// first page.
void WriteHeadingsKeptWithTheNext(const fs::path& docx) {
  word::Application app;
  word::Document& doc = app.Documents().Add();
  auto& ps = doc.Data().sections.front()->pageSetup;
  ps.topMargin = 89.3f;
  ps.bottomMargin = 73.f;
  ps.leftMargin = 70.85f;
  ps.rightMargin = 56.7f;
  ps.pageWidth = 595.3f;
  ps.pageHeight = 841.9f;
  ps.layoutMode = 2;
  ps.linesPage = 43;
  ps.charsLine = 45;
  ps.fileLinePitch = 317;
  auto& sel = doc.Selection();
  sel.TypeText(u"目次");
  sel.TypeParagraph();
  sel.TypeText(u"\f");
  for (int heading = 0; heading < 36; ++heading) {
    for (int i = 0; i <= heading % 9; ++i) {
      sel.TypeText(u"一行。");
      sel.TypeParagraph();
    }
    sel.TypeText(u"标题" + word::Num(heading + 1) + u"节");
    sel.Paragraphs().First().SetStyle(u"标题 2");
    sel.TypeParagraph();
    sel.Paragraphs().First().SetStyle(u"正文");
    const int kind = heading % 3;
    sel.TypeText(word::Text(kind == 2 ? 210 : 122, u'文'));  // three or five lines
    if (kind == 1) sel.ParagraphFormat().SetKeepTogether(1);
    else sel.ParagraphFormat().SetWidowControl(1);
    sel.TypeParagraph();
    sel.ParagraphFormat().SetKeepTogether(0);
    sel.ParagraphFormat().SetWidowControl(0);
  }
  doc.TablesOfContents().Add(doc.Range(3, 3), u"标题 2,1", false);
  doc.SaveAs(word::FromUtf8(docx.string()));
}

// Small standards made to break pages where the layout once differed from
// the office suite's (tests/tesmara/layout_standards.h): rows that break over
// a page within their cells, clauses under the framed title on the body's
// first page, tables of empty rows and notes rows, alone and under clauses
// (where rows end pages a little further down than lines do), clause
// footnotes under the standard's own separator; and headings kept with the
// next paragraph in another writer's document. Each contents page gives the
// pages the layout gives once the document is opened again, and, where the
// office suite is installed, the pages it shows every heading on.
TEST_F(RenderedPagesTest, TheContentsGiveThePagesWhereRowsBreakUnderTheTitleAmongTablesAndBehindKeptHeadings) {
  Result made = RunSession(tesmara_test::Example("new-standard.session"), "--quiet");
  ASSERT_EQ(made.status, 0) << made.out;
  namespace ls = tesmara_test::layout_standards;
  const struct {
    std::string (*session)(const std::string&);
    const char* saved;
    std::size_t entries;
  } standards[] = {{ls::RowsOverPages, "rows.docx", 45},
                   {ls::ClausesUnderTheTitle, "clauses.docx", 95},
                   {ls::TablesOfEmptyRows, "tables.docx", 5},
                   {ls::ClausesOverTablesOfEmptyRows, "clauses-over-tables.docx", 22},
                   {ls::FootnotesEveryThirdClause, "footnotes-every-third.docx", 35},
                   {ls::FootnotesEverySecondClause, "footnotes-every-second.docx", 35},
                   {ls::NotesTablesAndAFigureEveryThirdClause, "notes-tables-figure-third.docx", 30},
                   {ls::NotesTablesAndAFigureEverySecondClause, "notes-tables-figure-second.docx", 30}};
  std::vector<fs::path> docs;
  for (const auto& standard : standards) {
    SCOPED_TRACE(standard.saved);
    const fs::path session = root / (std::string(standard.saved) + ".session");
    std::ofstream(session) << standard.session(standard.saved);
    Result r = RunSession(session, "--quiet");
    ASSERT_EQ(r.status, 0) << r.out;
    docs.push_back(root / "out" / standard.saved);
    ASSERT_GE(ContentsEntries(docs.back()).size(), standard.entries);
  }
  docs.push_back(root / "kept.docx");
  WriteHeadingsKeptWithTheNext(docs.back());
  std::vector<std::vector<std::pair<std::string, std::string>>> entries;
  for (const fs::path& doc : docs) {
    SCOPED_TRACE(doc.filename().string());
    entries.push_back(ContentsEntries(doc));
    EXPECT_EQ(entries.back(), ContentsWrittenAgain(doc));
  }
  ASSERT_EQ(entries.back().size(), 36u);

  const auto rendered = testing_support::RenderedPagesOfEach(docs, root / "pages");
  if (rendered.empty()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
  for (std::size_t i = 0; i < docs.size(); ++i) {
    SCOPED_TRACE(docs[i].filename().string());
    const ContentsFit fit = FitOfContents(entries[i], rendered[i], i + 1 == docs.size());
    EXPECT_EQ(fit.exact, fit.total) << fit.report;
  }
}

// A standard dense in formulas, symbols and Latin words written in one
// sitting and over three, each of which opens what the one before saved (its
// formulas read back as kept objects): the saved documents' parts are the
// same, their contents' page numbers among them; and, where the office suite
// is installed, they give the pages it shows the headings on.
TEST_F(RenderedPagesTest, AFormulaDenseStandardWrittenOverThreeSittingsIsTheSameAsInOne) {
  Result made = RunSession(tesmara_test::Example("new-standard.session"), "--quiet");
  ASSERT_EQ(made.status, 0) << made.out;
  namespace ls = tesmara_test::layout_standards;
  const fs::path one = root / "one.session";
  std::ofstream(one) << ls::FormulasSymbolsAndLatin("one-sitting.docx");
  Result r = RunSession(one, "--quiet");
  ASSERT_EQ(r.status, 0) << r.out;
  int part = 0;
  for (const std::string& sitting : ls::FormulasSymbolsAndLatinInThreeSittings("three-sittings.docx")) {
    const fs::path session = root / ("sitting" + std::to_string(++part) + ".session");
    std::ofstream(session) << sitting;
    r = RunSession(session, "--quiet");
    ASSERT_EQ(r.status, 0) << r.out;
  }
  const fs::path docs[] = {root / "out" / "one-sitting.docx", root / "out" / "three-sittings.docx"};
  auto documentPart = [](const fs::path& docx) {
    return RunShell("unzip -p " + testing_support::Quoted(docx) + " word/document.xml").out;
  };
  const std::string inOne = documentPart(docs[0]);
  ASSERT_NE(inOne.find("<m:oMath"), std::string::npos);
  EXPECT_TRUE(inOne == documentPart(docs[1])) << "the document parts differ";
  const auto entries = ContentsEntries(docs[0]);
  ASSERT_EQ(entries.size(), 30u);
  EXPECT_EQ(entries, ContentsEntries(docs[1]));
  const auto rendered = testing_support::RenderedPagesOfEach({docs[0]}, root / "pages");
  if (rendered.empty()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
  const ContentsFit fit = FitOfContents(entries, rendered[0]);
  EXPECT_EQ(fit.exact, fit.total) << fit.report;
}

// Standards written by the program with the machine's own fonts, as a user's
// machine lays them out, against the office suite's rendering with the same
// fonts: the realistic standards, whose contents were made first or last,
// the small standards that break pages among tables and footnotes, and
// standards dense in formulas, symbols and Latin words. Every entry gives
// the page its heading stands on.
TEST_F(RenderedPagesTest, WrittenStandardsContentsGiveTheOfficeSuitesPagesWithTheMachinesOwnFonts) {
  if (!tesmara_test::CanRender()) GTEST_SKIP() << "the office suite or the PDF tools are not installed";
  Result made = RunSession(tesmara_test::Example("new-standard.session"), "--quiet", true);
  ASSERT_EQ(made.status, 0) << made.out;
  namespace ls = tesmara_test::layout_standards;
  const struct {
    std::function<std::string(const std::string&)> session;
    const char* saved;
  } standards[] = {
      {[](const std::string& saved) { return tesmara_test::RealisticStandardSession(true, saved); }, "contents-first.docx"},
      {[](const std::string& saved) { return tesmara_test::RealisticStandardSession(false, saved); }, "contents-last.docx"},
      {ls::RowsOverPages, "rows.docx"},
      {ls::ClausesUnderTheTitle, "clauses.docx"},
      {ls::FootnotesEveryThirdClause, "footnotes-every-third.docx"},
      {ls::NotesTablesAndAFigureEverySecondClause, "notes-tables-figure-second.docx"},
      {ls::FormulasSymbolsAndLatin, "formulas.docx"},
  };
  std::vector<fs::path> docs;
  std::vector<std::vector<std::pair<std::string, std::string>>> entries;
  for (const auto& standard : standards) {
    SCOPED_TRACE(standard.saved);
    const fs::path session = root / (std::string(standard.saved) + ".session");
    std::ofstream(session) << standard.session(standard.saved);
    Result r = RunSession(session, "--quiet", true);
    ASSERT_EQ(r.status, 0) << r.out;
    docs.push_back(root / "out" / standard.saved);
    entries.push_back(ContentsEntries(docs.back()));
    ASSERT_GE(entries.back().size(), 20u);
  }
  const auto rendered = testing_support::RenderedPagesOfEach(docs, root / "pages", true);
  ASSERT_EQ(rendered.size(), docs.size());
  for (std::size_t i = 0; i < docs.size(); ++i) {
    SCOPED_TRACE(docs[i].filename().string());
    const ContentsFit fit = FitOfContents(entries[i], rendered[i]);
    std::cout << docs[i].filename().string() << ": " << fit.exact << " of " << fit.total << " entries exact\n";
    EXPECT_EQ(fit.exact, fit.total) << fit.report;
  }
}

// Two annexes, the second appended on a new page, which moves the end line
// behind it: run after new-standard.session.
constexpr const char* kEndLineBehindTwoAnnexes = R"(dialog bzselection
  click OpbRepair
  click CommandButton1
end
builtin 80 OK Name=new-standard.docx
click 插入 > 附录 > 插入附录页
  dialog BzInsertFrm
    set TextBox1 = 检验规则
    click cmdOk
  end
type 检验规则的正文。
click 插入 > 附录 > 插入附录页
  dialog BzInsertFrm
    pick ComboBox1 = （资料性附录）
    set TextBox1 = 使用说明
    click cmdOk
  end
type 使用说明的正文。
command save-as
  builtin 84 OK Name=end-line.docx
)";

// The end line at the foot of a page: lines are added to the last annex while
// the end line and the paragraph behind it still share a page. That
// paragraph is the part's closing break, and the back cover follows the
// page: no page holds only empty paragraphs the end line leaves behind it,
// in the layout or in the office suite.
TEST_F(RenderedPagesTest, TheEndLineAtTheFootOfAPageLeavesNoPageBehindIt) {
  Result made = RunSession(tesmara_test::Example("new-standard.session"), "--quiet");
  ASSERT_EQ(made.status, 0) << made.out;
  const fs::path session = root / "end-line.session";
  std::ofstream(session) << kEndLineBehindTwoAnnexes;
  Result r = RunSession(session, "--quiet");
  ASSERT_EQ(r.status, 0) << r.out;
  const fs::path full = root / "full.docx";
  int lastLinePage = -1, pageCount = 0;
  {
    word::Application app;
    word::Document& doc = app.Documents().Open(word::FromUtf8((root / "out" / "end-line.docx").string()));
    const word::Range cell = doc.Bookmarks().Item(u"XBzLastLine").Range();
    word::Range filler = doc.Range(cell.Start() - 1, cell.Start() - 1);  // behind the annex's text
    // The first paragraph behind the end line's row (counted from 0): the
    // bookmark ends inside the row, so the row is found by its table.
    auto behindRow = [&doc] {
      const int rowEnd = doc.Bookmarks().Item(u"XBzLastLine").Range().Tables().Item(1).Range().End();
      return doc.Range(0, rowEnd).Paragraphs().Count();
    };
    const word::Range closing = doc.Paragraphs().Item(behindRow() + 1).Range();
    EXPECT_EQ(closing.Text(), u"\f") << "the part's closing break stands right behind the end line";
    for (int lines = 0; lines < 60; ++lines) {
      const word::layout::Pages pages = word::layout::LayOut(doc);
      const int row = pages.PageOfParagraph(behindRow() - 1);
      if (pages.PageOfParagraph(behindRow()) != row) break;  // one line too many
      lastLinePage = row;
      pageCount = static_cast<int>(pages.pages.size());
      doc.SaveAs(word::FromUtf8(full.string()));
      filler.InsertAfter(u"\r本附录的内容。");
      filler.Collapse(word::wd::kCollapseEnd);
    }
  }
  ASSERT_GT(pageCount, 0);
  EXPECT_EQ(pageCount, lastLinePage + 2) << "the back cover follows the end line's page";
  const std::vector<std::string> pages = RenderedPages(full);
  if (pages.empty()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
  // The page with the last line of the annex is the one in front of the back cover.
  std::size_t last = 0;
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (Shows(pages[i], "本附录的内容。")) last = i;
  EXPECT_EQ(last + 2, pages.size()) << pages[last];
}

// An annex begun on a new page as the office suite prints it: its number,
// kind and title at the head of that page and its text behind them on the
// same page, also where the annex in front of it fills its last page.
TEST_F(RenderedPagesTest, AnAnnexOnANewPageShowsItsHeadingAndItsTextAtTheHeadOfThatPage) {
  const std::vector<std::string> pages = ExamplePages("complete-standard.session", "complete-standard.docx");
  const fs::path saved = root / "out" / "complete-standard.docx";
  // The Python reader sees the heading of annex B begin a page.
  if (const auto read = ReadInPython(root,
                                     "for p in docx.Document(sys.argv[1]).paragraphs:\n"
                                     "    if p.style.name == '附录标题':\n"
                                     "        print(p.paragraph_format.page_break_before, p.text.split('\\n')[-1])\n",
                                     saved)) {
    ASSERT_EQ(read->status, 0) << read->out;
    EXPECT_EQ(read->out, "None 检验规则\nTrue 使用说明\n");
  }
  if (pages.empty()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
  // Each annex heading of the saved standard: its lines and the text behind
  // it, without blanks, and whether it opens with a page break.
  struct Heading {
    std::string number, kind, title, text;
    bool newPage;
  };
  std::vector<Heading> headings;
  {
    word::Application app;
    word::Document& doc = app.Documents().Open(word::FromUtf8(saved.string()));
    word::Paragraphs paragraphs = doc.Paragraphs();
    for (int i = 1; i <= paragraphs.Count(); ++i) {
      word::Paragraph p = paragraphs.Item(i);
      if (p.Style().NameLocal() != u"附录标题") continue;
      std::stringstream lines(word::ToUtf8(p.Range().Text()));
      std::vector<std::string> split;
      for (std::string line; std::getline(lines, line, '\v');) split.push_back(Unspaced(line.substr(0, line.find('\r'))));
      ASSERT_EQ(split.size(), 3u) << word::ToUtf8(p.Range().Text());
      const std::string text = word::ToUtf8(p.Next().Range().Text());
      headings.push_back({Unspaced(word::ToUtf8(p.Range().ListFormat().ListString())), split[1], split[2],
                          Unspaced(text.substr(0, text.find('\r'))), split[0] == "\f"});
    }
  }
  ASSERT_EQ(headings.size(), 2u);
  EXPECT_TRUE(headings[1].newPage);
  // The pages behind the contents (whose entries repeat the headings).
  std::size_t first = 0;
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (pages[i].find("\u00b7\u00b7\u00b7") != std::string::npos) first = i + 1;
  // The first page with a line that begins with `text`, and the line's place
  // among the page's lines that show something.
  auto find = [&](const std::string& text) {
    for (std::size_t i = first; i < pages.size(); ++i) {
      std::stringstream lines(pages[i]);
      std::size_t n = 0;
      for (std::string line; std::getline(lines, line);) {
        const std::string shown = Unspaced(line);
        if (shown.empty()) continue;
        if (shown.rfind(text, 0) == 0) return std::pair{i, n};
        ++n;
      }
    }
    ADD_FAILURE() << "not shown: " << text;
    return std::pair{pages.size(), std::string::npos};
  };
  std::size_t previous = 0;
  for (const Heading& h : headings) {
    SCOPED_TRACE(h.title);
    const auto [page, line] = find(h.number);
    ASSERT_LT(page, pages.size());
    EXPECT_EQ(line, 1u) << "the number stands under the running head\n" << pages[page];
    for (const std::string& shown : {h.kind, h.title, h.text}) EXPECT_EQ(find(shown).first, page) << shown << "\n" << pages[page];
    EXPECT_GT(page, previous);
    previous = page;
  }
}

}  // namespace

namespace {

// Enter at the end of the body title's first paragraph carries its frame on;
// text typed there and a table inserted through the table dialog stand in
// that frame, between the title's paragraphs.
constexpr const char* kTextInTheTitlesFrame = R"(dialog bzselection
  click OpbRepair
  click CommandButton1
end
builtin 80 OK Name=new-standard.docx
goto bookmark BzSecZW5
goto paragraph-end
enter
type 框中的文字
enter
click 表格
  dialog tablefrm
    set Textrow = 2
    set Textcol = 2
    set Textbt = 框中的表
    click CommandButton1
  end
type 表中的文字
command save-as
  builtin 84 OK Name=framed.docx
)";

// Every text of the frame shows, on the body's first page (not the
// foreword's), in the order typed: the text, the table's caption and cell,
// then the standard's name, all above the first chapter. The Python reader
// reads them in the same order.
TEST_F(ProgramTest, TextAndATableTypedInTheBodyTitlesFrameShowInEveryReader) {
  Result made = RunSession(tesmara_test::Example("new-standard.session"), "--quiet");
  ASSERT_EQ(made.status, 0) << made.out;
  const fs::path session = root / "framed.session";
  std::ofstream(session) << kTextInTheTitlesFrame;
  Result typed = RunSession(session, "--quiet");
  ASSERT_EQ(typed.status, 0) << typed.out;
  const fs::path saved = root / "out" / "framed.docx";

  if (const auto read = ReadInPython(root,
                                     "d = docx.Document(sys.argv[1])\n"
                                     "print('|'.join(p.text for p in d.paragraphs if p.text))\n"
                                     "print(d.tables[0].cell(0, 0).text)\n",
                                     saved)) {
    ASSERT_EQ(read->status, 0) << read->out;
    std::size_t from = read->out.find("前    言");
    for (const char* text : {"框中的文字", "框中的表", "企业标准编写示例", "范围", "表中的文字"}) {
      const std::size_t at = read->out.find(text, from);
      EXPECT_NE(at, std::string::npos) << text << "\n" << read->out;
      if (at != std::string::npos) from = at;
    }
  }

  const auto shown = tesmara_test::RenderedTexts(saved, root / "pages");
  if (!shown) GTEST_SKIP() << "the office suite or the PDF tools are not installed";
  const tesmara_test::ShownText* foreword = tesmara_test::FindShown(*shown, "言");
  ASSERT_NE(foreword, nullptr) << tesmara_test::AllText(*shown);
  const tesmara_test::ShownText* previous = nullptr;
  for (const char* text : {"框中的文字", "框中的表", "表中的文字", "企业标准编写示例", "范围"}) {
    // The body title's name shows on the cover too: the one after the foreword.
    const tesmara_test::ShownText* t = nullptr;
    for (const tesmara_test::ShownText& piece : *shown)
      if (piece.page > foreword->page && piece.text.find(text) != std::string::npos) t = t ? t : &piece;
    ASSERT_NE(t, nullptr) << text << "\n" << tesmara_test::AllText(*shown);
    if (previous) {
      EXPECT_EQ(t->page, previous->page) << text;
      EXPECT_GT(t->top, previous->top) << text;
    }
    previous = t;
  }
}

}  // namespace
