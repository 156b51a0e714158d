// Every control character typed into every box of the wizard: the saved
// standard is still XML that other readers take.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "program_run.h"

namespace {

namespace fs = std::filesystem;
using tesmara_test::ProgramTest;
using tesmara_test::Result;

// The example session with every control character a line can hold (all but
// line feed) typed into the middle of each box the wizard's steps fill.
std::string SessionWithControlCharacters() {
  std::string controls;
  for (char c = 1; c < 0x20; ++c) {
    if (c != '\n') controls += c;
  }
  std::ifstream in(tesmara_test::Example("new-standard.session"));
  std::ostringstream out;
  bool inWizard = false;
  for (std::string line; std::getline(in, line);) {
    if (line == "dialog frmWizD") inWizard = true;
    if (line == "end") inWizard = false;
    const std::size_t set = line.find("set ");
    const std::size_t eq = line.find(" = ");
    if (inWizard && set != std::string::npos && eq != std::string::npos) {
      const std::string value = line.substr(eq + 3);
      std::size_t half = value.size() / 2;
      while (half < value.size() && (static_cast<unsigned char>(value[half]) & 0xC0) == 0x80) ++half;
      line = line.substr(0, eq + 3) + "\"" + value.substr(0, half) + controls + value.substr(half) + "\"";
    }
    out << line << '\n';
  }
  return out.str();
}

TEST_F(ProgramTest, ControlCharactersTypedIntoTheWizardLeaveTheSavedStandardWellFormed) {
  const char* python = "/usr/bin/python3";
  if (tesmara_test::RunShell(std::string(python) + " -c 'import docx, lxml'").status != 0) {
    GTEST_SKIP() << "python3-docx is not installed";
  }
  const fs::path session = root / "controls.session";
  std::ofstream(session) << SessionWithControlCharacters();
  Result r = RunSession(session, "--quiet");
  ASSERT_EQ(r.status, 0) << r.out;
  const fs::path saved = root / "out" / "new-standard.docx";
  ASSERT_TRUE(fs::exists(saved)) << r.out;
  // python-docx opens it, and every XML part of it parses (lxml refuses
  // character references XML forbids).
  const fs::path script = root / "read.py";
  std::ofstream(script) << R"(import sys, zipfile, docx
from lxml import etree
d = docx.Document(sys.argv[1])
print("paragraphs", len(d.paragraphs))
z = zipfile.ZipFile(sys.argv[1])
for name in z.namelist():
    if name.endswith(".xml") or name.endswith(".rels"):
        etree.fromstring(z.read(name))
print("names" if "企业标准编写示例" in z.read("word/settings.xml").decode() else "name missing")
)";
  Result read = tesmara_test::RunShell(std::string(python) + " '" + script.string() + "' '" + saved.string() + "'");
  EXPECT_EQ(read.status, 0) << read.out;
  EXPECT_NE(read.out.find("names"), std::string::npos) << read.out;
}

}  // namespace
