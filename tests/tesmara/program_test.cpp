// The program as a user runs it: its command line, and the example session
// from start to end.
#include <cstdio>
#include <filesystem>
#include <string>

#include "program_run.h"

namespace {

namespace fs = std::filesystem;
using tesmara_test::ProgramTest;
using tesmara_test::Result;
using tesmara_test::RunTesmara;

TEST_F(ProgramTest, CommandLineFollowsTheUsualConventions) {
  struct Case {
    const char* args;
    int status;
    const char* says;
  };
  for (auto c : {Case{"--help", 0, "Usage: tesmara COMMAND"}, Case{"run --help", 0, "Usage: tesmara run SESSION"},
                 Case{"install --help", 0, "Usage: tesmara install DIR"}, Case{"", 2, "no command given"},
                 Case{"frobnicate", 2, "unknown command 'frobnicate'"}, Case{"run", 2, "no session given"},
                 Case{"run a b", 2, "one session at a time"}, Case{"run --bogus x", 2, "unknown option '--bogus'"},
                 Case{"run /no/such.session", 1, "cannot read session '/no/such.session'"}}) {
    Result r = RunTesmara(c.args, root / "home");
    EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
  }
}

TEST_F(ProgramTest, InstallWritesTheIniFileIntoTheSystemFolder) {
  Result r = RunTesmara("install '" + (root / "inst").string() + "'", root / "home");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_TRUE(fs::is_directory(root / "inst" / "dizo"));
  EXPECT_TRUE(fs::exists(root / "inst" / "Lintavo.hlp"));
  EXPECT_TRUE(fs::exists(root / "inst" / "BzTemplate.dot"));
  FILE* ini = fopen((root / "home" / "tesmara" / "system" / "xqbz20.ini").c_str(), "r");
  ASSERT_NE(ini, nullptr);
  char line[4096] = {};
  ASSERT_NE(fgets(line, sizeof line, ini), nullptr);
  fclose(ini);
  EXPECT_EQ(std::string(line), (root / "inst").string() + "\n");
}

TEST_F(ProgramTest, TheExampleSessionBuildsANewStandard) {
  Result r = RunSession(tesmara_test::Example("new-standard.session"));
  EXPECT_EQ(r.status, 0) << r.out;
  for (const char* line : {"installation: ", "dialog shown: ", "[bzselection]", "[frmWizD]",
                           "built-in dialog shown: 84 FileSaveAs", "file written: "}) {
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  }
  EXPECT_TRUE(fs::exists(root / "out" / "new-standard.docx")) << r.out;
}

}  // namespace
