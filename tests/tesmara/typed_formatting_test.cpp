// Superscripts, subscripts and formulas typed with the bar's buttons in a
// standard stay as typed through the style commands given to their
// paragraphs afterwards, and through saves and reopenings: a Python reader of
// the format, a converter and the office suite's pages show them raised,
// lowered and as formulas, and the standard written over three sittings is
// the one written in one.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "office_rendering.h"
#include "program_run.h"
#include "tests/common/file_bytes.h"
#include "tests/common/shell.h"
#include "word/ooxml/package.h"

namespace typed_formatting {

namespace fs = std::filesystem;
using tesmara_test::Count;
using tesmara_test::ProgramTest;
using tesmara_test::Result;
using tesmara_test::RunShell;

constexpr const char* kPython = "/usr/bin/python3";

// The style commands a paragraph is given after it is typed, with the
// answers to what each shows.
struct StyleCommand {
  const char* name;
  const char* click;
};
constexpr StyleCommand kCommands[] = {
    {"注", "click 其它样式 > 注\n  dialog frmZu\n    click cmdOk\n  end\n"},
    {"列项", "click 其它样式 > 列项\n  dialog frmLX\n    click cmdOk\n  end\n"},
    {"示例", "click 其它样式 > 示例\n  dialog frmSL\n    click cmdFinish\n  end\n"},
    {"图表脚注", "click 其它样式 > 图表脚注\n  dialog frmTTJZ\n    click cmdOk\n  end\n"},
    {"术语标题", "click 其它样式 > 术语标题\n"},
    {"段", "click 段\n"},
    {"条", "click 条1\n"},
    {"章", "click 章\n"},
};
constexpr int kStyled = static_cast<int>(std::size(kCommands));

// A formula typed with a superscript, a subscript and a tab that ends it.
constexpr const char* kFormula =
    "type 公式\nclick 公式编辑\ntype σ=F/z\nclick 上标\ntype 3\nclick 上标\ntype w+x\nclick 下标\ntype 1\n"
    "click 下标\ntype \"\ty\"\ngoto paragraph-end\ntype 。\nenter\n";

// Opens `file` at the paragraph `skip` paragraphs under the body's first.
std::string Opening(const std::string& file, int skip) {
  std::string s = "dialog bzselection\n  click OpbRepair\n  click CommandButton1\nend\nbuiltin 80 OK Name=" + file +
                  "\ngoto bookmark BzSecZW5\n";
  for (int i = 0; i < skip; ++i) s += "goto next-paragraph\n";
  return s;
}

// Paragraphs [from, to) of kCommands: "1 m²" and "H₂O" typed with 上标 and 下
//标 in a longer sentence, then the paragraph given its style.
std::string Styled(int from, int to) {
  std::string s;
  for (int i = from; i < to; ++i) {
    s += std::string("type ") + kCommands[i].name +
         "的面积为 1 m\nclick 上标\ntype 2\nclick 上标\ntype ，分子式为 H\nclick 下标\ntype 2\nclick 下标\n"
         "type O，这是一个较长的句子，用来说明内容。\nselect paragraph\n" +
         kCommands[i].click + "goto paragraph-end\nenter\n";
  }
  return s;
}

std::string SaveAs(const std::string& file) { return "command save-as\n  builtin 84 OK Name=" + file + "\n"; }

// Under 要求, where the body's text goes.
constexpr int kUnderRequirements = 9;

// A word of a rendered page with its box (points from the page's top).
struct Word {
  std::string text;
  double left, top, right, bottom;
};

std::vector<Word> Words(const fs::path& pdf) {
  Result boxes = RunShell("pdftotext -bbox '" + pdf.string() + "' -");
  EXPECT_EQ(boxes.status, 0) << boxes.out;
  std::vector<Word> words;
  std::istringstream in(boxes.out);
  for (std::string line; std::getline(in, line);) {
    if (line.find("<word ") == std::string::npos) continue;
    const std::size_t open = line.find('>') + 1;
    words.push_back({line.substr(open, line.find('<', open) - open), tesmara_test::XmlNumber(line, "xMin"),
                     tesmara_test::XmlNumber(line, "yMin"), tesmara_test::XmlNumber(line, "xMax"),
                     tesmara_test::XmlNumber(line, "yMax")});
  }
  return words;
}

// How many times `script` stands right behind a word ending in `base`, raised
// (its foot well above the base's) or lowered (its head well below).
int Placed(const std::vector<Word>& words, const std::string& base, const std::string& script, bool raised) {
  int n = 0;
  for (const Word& b : words) {
    if (!b.text.ends_with(base)) continue;
    for (const Word& s : words) {
      if (s.text != script || s.left < b.right - 1 || s.left > b.right + 3 || s.top > b.bottom || s.bottom < b.top)
        continue;
      n += raised ? s.bottom < b.bottom - 2 : s.top > b.top + 2;
    }
  }
  return n;
}

TEST_F(ProgramTest, TypedScriptsAndFormulasStayThroughStylesSavesAndReopenings) {
  ASSERT_EQ(RunSession(tesmara_test::Example("new-standard.session"), "--quiet").status, 0);
  // In one sitting, and over three: four paragraphs (the commands that make
  // lists among them: a list made in a later sitting takes another number in
  // the file), the formula and two more, the rest.
  const std::string formula = std::string(kFormula);
  const std::vector<std::pair<std::string, std::string>> sessions = {
      {"one", Opening("new-standard.docx", kUnderRequirements) + Styled(0, 4) + formula + Styled(4, kStyled) +
                  SaveAs("one.docx")},
      {"first", Opening("new-standard.docx", kUnderRequirements) + Styled(0, 4) + SaveAs("first.docx")},
      {"second", Opening("first.docx", kUnderRequirements + 4) + formula + Styled(4, 6) + SaveAs("second.docx")},
      {"third", Opening("second.docx", kUnderRequirements + 7) + Styled(6, kStyled) + SaveAs("three.docx")},
  };
  for (const auto& [name, text] : sessions) {
    const fs::path session = root / (name + ".session");
    std::ofstream(session) << text;
    Result run = RunSession(session, "--quiet");
    ASSERT_EQ(run.status, 0) << name << "\n" << run.out;
  }
  const fs::path saved = root / "out" / "one.docx";
  auto body = [](const fs::path& file) {
    return word::ooxml::PackageReader(testing_support::FileBytes(file), u"saved").Read("word/document.xml");
  };
  const std::string one = body(saved), three = body(root / "out" / "three.docx");
  const std::size_t differs = std::mismatch(one.begin(), one.end(), three.begin(), three.end()).first - one.begin();
  EXPECT_EQ(differs, one.size()) << one.substr(differs > 300 ? differs - 300 : 0, 600) << "\n---\n"
                                 << three.substr(differs > 300 ? differs - 300 : 0, 600);
  EXPECT_EQ(one.size(), three.size());

  if (!testing_support::PythonWith("docx").empty()) {
    const fs::path script = root / "runs.py";
    std::ofstream(script) << "import sys, docx\n"
                             "for p in docx.Document(sys.argv[1]).paragraphs:\n"
                             "    print(''.join('^' + r.text if r.font.superscript else '_' + r.text\n"
                             "                  if r.font.subscript else r.text for r in p.runs))\n";
    Result runs = RunShell(std::string(kPython) + " '" + script.string() + "' '" + saved.string() + "'");
    ASSERT_EQ(runs.status, 0) << runs.out;
    EXPECT_EQ(Count(runs.out, " 1 m^2，分子式为 H_2O，"), static_cast<std::size_t>(kStyled)) << runs.out;
    EXPECT_EQ(Count(runs.out, "公式\ty。"), 1u) << runs.out;  // the formula, then the tab beside it
  }
  if (RunShell("command -v pandoc").status == 0) {
    Result latex = RunShell("pandoc -t latex '" + saved.string() + "'");
    ASSERT_EQ(latex.status, 0) << latex.out;
    EXPECT_EQ(Count(latex.out, "1 m\\textsuperscript{2}，分子式为"), static_cast<std::size_t>(kStyled)) << latex.out;
    EXPECT_EQ(Count(latex.out, "H\\textsubscript{2}O"), static_cast<std::size_t>(kStyled)) << latex.out;
    EXPECT_EQ(Count(latex.out, "\\(\\sigma = F/z^{3}w + x_{1}\\)"), 1u) << latex.out;
  }
  if (!tesmara_test::CanRender()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
  const std::vector<Word> words = Words(testing_support::RenderToPdf(saved, root / "pages"));
  EXPECT_EQ(Placed(words, "m", "2", true), kStyled);
  EXPECT_EQ(Placed(words, "H", "2", false), kStyled);
  EXPECT_EQ(Placed(words, "z", "3", true), 1);
  EXPECT_EQ(Placed(words, "x", "1", false), 1);
}

}  // namespace typed_formatting
