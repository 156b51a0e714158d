// Saved standards as readers that do not lay out pages read them: a Python
// reader of the format and a document converter. Each test skips when its
// reader is not installed (CI installs them).
#include <fstream>
#include <string>

#include "program_run.h"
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

}  // namespace
