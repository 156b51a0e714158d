// Saved documents read by independent readers: a Python reader of the format
// sees the paragraphs, styles and text; the office suite converts a saved
// standard to PDF without complaint. Each test skips when its reader is not
// installed on this machine (CI installs both).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ooxml_document_model.h"
#include "tests/common/shell.h"
#include "word/ooxml/docx_writer.h"
#include "word/ooxml/file_io.h"

namespace fs = std::filesystem;
using namespace word;

namespace {

using testing_support::Quoted;
using testing_support::Shell;

// Each test gets its own directory under the system temp folder, holding one package,
// standard.docx, written from ooxml_test::EveryKindOfObject(); TearDown removes that directory and
// everything the readers wrote into it.
class OoxmlIndependentReaders : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps concurrent runs apart, and the test name keeps the two tests of one run
    // from sharing files.
    dir_ = fs::temp_directory_path() / ("ooxml-readers-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    file_ = dir_ / "standard.docx";
    auto doc = ooxml_test::EveryKindOfObject();
    ooxml::WriteFileAtomically(file_, ooxml::WriteDocx(*doc, u"standard.docx"), u"standard.docx");
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
  fs::path file_;
};

TEST_F(OoxmlIndependentReaders, PythonReaderSeesParagraphsStylesAndText) {
  const std::string python = testing_support::PythonWith("docx");
  if (python.empty()) GTEST_SKIP() << "python3-docx is not installed";
  const fs::path script = dir_ / "read.py";
  // The script prints one tagged line per item: P for a paragraph's style and text, T for a
  // table's rows, columns and first cell, S for a style name, G for a section's page width in
  // twips and its orientation, H for the header's paragraphs joined by "/".
  std::ofstream(script) << R"(import sys, docx
d = docx.Document(sys.argv[1])
for p in d.paragraphs:
    print("P|" + p.style.name + "|" + p.text)
for t in d.tables:
    print("T|%d|%d|%s" % (len(t.rows), len(t.columns), t.cell(0, 0).text))
for s in d.styles:
    print("S|" + s.name)
for s in d.sections:
    print("G|%d|%d" % (s.page_width.twips, s.orientation))
    print("H|" + "/".join(p.text for p in s.header.paragraphs))
)";
  auto [out, status] = Shell(std::string(python) + " " + Quoted(script) + " " + Quoted(file_));
  ASSERT_EQ(status, 0) << out;
  // Each expectation is only a substring of the output, so order is not checked; the two G lines
  // need one section 11906 twips wide in orientation 0 and one 16838 wide in orientation 1.
  for (const char* expected : {"P|Heading 1|范围", "P|Normal|附录标题", "|企业标准 Q/XXX 001—2001",
                               "P|toc 1|附　录　A\t3", "T|2|2|序号", "S|标准文件_段", "S|Caption",
                               "G|11906|0", "G|16838|1", "H|Q/XXX 001—2001"}) {
    EXPECT_NE(out.find(expected), std::string::npos) << expected << "\n" << out;
  }
}

TEST_F(OoxmlIndependentReaders, OfficeSuiteConvertsTheDocumentToPdf) {
  const std::string office = testing_support::OfficeSuite();
  if (office.empty()) GTEST_SKIP() << "the office suite is not installed";
  const fs::path profile = dir_ / "profile";
  // The profile directory lies inside dir_, so TearDown removes it with the PDF.
  auto [out, status] = Shell("'" + office + "' -env:UserInstallation=file://" + profile.string() +
                           " --headless --norestore --convert-to pdf --outdir " + Quoted(dir_) + " " +
                           Quoted(file_));
  ASSERT_EQ(status, 0) << out;
  // A zero exit status is not enough: any "Error" in the output fails the test as well.
  EXPECT_EQ(out.find("Error"), std::string::npos) << out;
  const fs::path pdf = dir_ / "standard.pdf";
  ASSERT_TRUE(fs::exists(pdf)) << out;
  EXPECT_GT(fs::file_size(pdf), 1000u);
}

}  // namespace
