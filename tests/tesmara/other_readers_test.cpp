// Saved standards as readers that do not lay out pages read them: a Python
// reader of the format and a document converter. Each test skips when its
// reader is not installed (CI installs them).
#include <fstream>
#include <string>

#include "program_run.h"
#include "tests/common/rendered_pages.h"
#include "tests/common/shell.h"
#include "word/model/application.h"
#include "word/model/document.h"

namespace {

namespace fs = std::filesystem;
using tesmara_test::Count;
using tesmara_test::ProgramTest;
using tesmara_test::Result;
using tesmara_test::RunShell;

constexpr const char* kPython = "/usr/bin/python3";  // the system's, where the reader package lives

bool Installed(const std::string& check) { return RunShell(check).status == 0; }

std::string Repeated(const std::string& line, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += line;
  return out;
}

TEST_F(ProgramTest, TheFootersPageNumbersReadAsThePagesShowThem) {
  if (!Installed(std::string(kPython) + " -c 'import docx'")) GTEST_SKIP() << "python3-docx is not installed";
  Result made = RunSession(tesmara_test::Example("new-standard.session"), "--quiet");
  ASSERT_EQ(made.status, 0) << made.out;
  const fs::path script = root / "footers.py";
  std::ofstream(script) << "import sys, docx\n"
                           "for s in docx.Document(sys.argv[1]).sections:\n"
                           "    print('|'.join(p.text for p in s.footer.paragraphs if p.text))\n";
  Result read = RunShell(std::string(kPython) + " '" + script.string() + "' '" +
                         (root / "out" / "new-standard.docx").string() + "'");
  ASSERT_EQ(read.status, 0) << read.out;
  // Cover, foreword, body, back cover: the odd pages' footers.
  EXPECT_EQ(read.out, "\nI\n1\n\n");
}

TEST_F(ProgramTest, AnotherWritersFootnotesKeepOneNumberEachWhenSavedAgain) {
  if (!Installed("command -v pandoc")) GTEST_SKIP() << "pandoc is not installed";
  const fs::path source = root / "notes.md", made = root / "notes.docx", saved = root / "saved.docx";
  std::ofstream(source) << "甲句。[^a] 乙句。[^b]\n\n[^a]: 第一条说明。\n[^b]: 第二条说明。\n";
  Result convert = RunShell("pandoc -o '" + made.string() + "' '" + source.string() + "'");
  ASSERT_EQ(convert.status, 0) << convert.out;
  {
    word::Application app;
    app.Documents().Open(word::FromUtf8(made.string())).SaveAs(word::FromUtf8(saved.string()));
  }
  Result text = RunShell("pandoc -t plain '" + saved.string() + "'");
  ASSERT_EQ(text.status, 0) << text.out;
  EXPECT_EQ(Count(text.out, "[1]"), 2u) << text.out;  // the reference and the note, no number in the note's text
  EXPECT_EQ(Count(text.out, "第一条说明"), 1u) << text.out;
  EXPECT_EQ(text.out.find("1 第一条说明"), std::string::npos) << text.out;
  EXPECT_EQ(text.out.find("2 第二条说明"), std::string::npos) << text.out;

  if (testing_support::OfficeSuite().empty() || !Installed("command -v pdftotext")) {
    GTEST_SKIP() << "the office suite or pdftotext is not installed";
  }
  Result render = RunShell("'" + std::string(TESMARA_SOURCE_DIR) + "/scripts/render-pages.sh' '" + saved.string() +
                           "' '" + (root / "pages").string() + "'");
  ASSERT_EQ(render.status, 0) << render.out;
  Result page = RunShell("pdftotext -layout '" + (root / "pages" / "saved.pdf").string() + "' -");
  ASSERT_EQ(page.status, 0) << page.out;
  // Each note shows its number once, in front of it, not again in its text.
  EXPECT_NE(page.out.find("第一条说明"), std::string::npos) << page.out;
  EXPECT_EQ(page.out.find("1 第一条说明"), std::string::npos) << page.out;
  EXPECT_EQ(page.out.find("2 第二条说明"), std::string::npos) << page.out;
}

// Other writers' formulas, display formulas among them, read as formulas by
// the converter after a save: the converter's own file, and the office
// suite's where it is installed (whose display formulas the converter reads
// only once saved here, the math namespace declared on the part).
TEST_F(ProgramTest, AnotherWritersFormulasReadAsFormulasWhenSavedAgain) {
  if (!Installed("command -v pandoc")) GTEST_SKIP() << "pandoc is not installed";
  const fs::path source = root / "formulas.md", made = root / "pandoc-made.docx";
  std::ofstream(source) << "The mass is $m=\\rho V$ here.\n\n$$\\rho=\\frac{m}{V}$$\n\nAnd\n\n$$a^2+b^2=c^2$$\n";
  Result convert = RunShell("pandoc -o '" + made.string() + "' '" + source.string() + "'");
  ASSERT_EQ(convert.status, 0) << convert.out;
  std::vector<fs::path> files{made};
  if (const std::string office = testing_support::OfficeSuite(); !office.empty()) {
    const fs::path profile = root / "profile", converted = root / "office";
    Result saved = RunShell("'" + office + "' -env:UserInstallation=file://" + profile.string() +
                            " --headless --norestore --convert-to docx --outdir '" + converted.string() + "' '" +
                            made.string() + "'");
    ASSERT_EQ(saved.status, 0) << saved.out;
    fs::rename(converted / made.filename(), root / "office-made.docx");
    files.push_back(root / "office-made.docx");
  }
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    const fs::path saved = root / ("saved-" + file.filename().string());
    {
      word::Application app;
      app.Documents().Open(word::FromUtf8(file.string())).SaveAs(word::FromUtf8(saved.string()));
    }
    Result read = RunShell("pandoc -t markdown '" + saved.string() + "'");
    ASSERT_EQ(read.status, 0) << read.out;
    EXPECT_EQ(Count(read.out, "$$"), 4u) << read.out;
    EXPECT_EQ(Count(read.out, "$m = \\rho V$"), 1u) << read.out;
  }
}

// The bar's built-in buttons in a session: 上标 and 下标 at the insertion
// point, 公式编辑 with what is typed into it; the saved standard shows the
// raised and lowered characters and the formula to a Python reader of the
// format, to a converter and in the office suite's pages.
TEST_F(ProgramTest, TheBarsBuiltInButtonsAreSavedAsEveryReaderShowsThem) {
  if (!Installed(std::string(kPython) + " -c 'import docx'") || !Installed("command -v pandoc"))
    GTEST_SKIP() << "python3-docx or pandoc is not installed";
  ASSERT_EQ(RunSession(tesmara_test::Example("new-standard.session"), "--quiet").status, 0);
  const fs::path session = root / "buttons.session";
  std::ofstream(session) << "dialog bzselection\n  click OpbRepair\n  click CommandButton1\nend\n"
                            "builtin 80 OK Name=new-standard.docx\n"
                            "goto bookmark BzSecZW5\n" + Repeated("goto next-paragraph\n", 9) +  // under 3 要求
                            "type 单位为 m\nclick 上标\ntype 2\nclick 上标\ntype ，分子式为 H\n"
                            "click 下标\ntype 2\nclick 下标\ntype O，面积\nclick 公式编辑\ntype S=a×b\n"
                            "goto paragraph-end\ntype 。\n"
                            "command save-as\n  builtin 84 OK Name=buttons.docx\n";
  Result run = RunSession(session);
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("built-in command 26 (公式编辑)"), std::string::npos) << run.out;
  const fs::path saved = root / "out" / "buttons.docx";

  const fs::path script = root / "runs.py";
  std::ofstream(script) << "import sys, docx\n"
                           "for p in docx.Document(sys.argv[1]).paragraphs:\n"
                           "    if '单位为' in p.text:\n"
                           "        print(''.join('^' + r.text if r.font.superscript else '_' + r.text if r.font.subscript\n"
                           "                      else r.text for r in p.runs))\n"
                           "        print('oMath' in p._p.xml)\n";
  Result runs = RunShell(std::string(kPython) + " '" + script.string() + "' '" + saved.string() + "'");
  ASSERT_EQ(runs.status, 0) << runs.out;
  EXPECT_EQ(runs.out, "单位为 m^2，分子式为 H_2O，面积。\nTrue\n");

  Result latex = RunShell("pandoc -t latex '" + saved.string() + "'");
  ASSERT_EQ(latex.status, 0) << latex.out;
  EXPECT_NE(latex.out.find("m\\textsuperscript{2}"), std::string::npos) << latex.out;
  EXPECT_NE(latex.out.find("H\\textsubscript{2}O"), std::string::npos) << latex.out;
  EXPECT_NE(latex.out.find("\\(S = a \\times b\\)"), std::string::npos) << latex.out;

  if (!testing_support::CanRenderPages()) GTEST_SKIP() << "the office suite or pdftotext is not installed";
  std::string shown;
  for (const std::string& page : testing_support::RenderedPages(saved, root / "pages")) shown += page;
  EXPECT_NE(shown.find("S=a"), std::string::npos) << "the formula is not drawn:\n" << shown;
}

}  // namespace
