// The program meets faults of its surroundings: every one is reported with a
// message and exit status 1, and nothing is left behind.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/parts_package.h"
#include "program_run.h"
#include "tests/common/sanitized.h"

namespace {

namespace fs = std::filesystem;
using tesmara_test::ProgramTest;
using tesmara_test::Result;
using tesmara_test::RunTesmara;

TEST_F(ProgramTest, SessionsThatCannotBeReadAreReported) {
  fs::create_directories(root / "folder.session");
  struct Case {
    std::string session;
    const char* says;
  };
  for (const Case& c : {Case{"/dev/zero", "larger than 4 MiB"}, Case{(root / "folder.session").string(), "it is a folder"}}) {
    Result r = RunTesmara("run '" + c.session + "' --quiet", root / "home");
    EXPECT_EQ(r.status, 1) << c.session << "\n" << r.out;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << c.session << "\n" << r.out;
  }
}

TEST_F(ProgramTest, AFolderTheSettingsFileCannotKeepIsRefused) {
  Result r = RunTesmara("install '" + (root / "in\nst").string() + "'", root / "home");
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("holds a line break"), std::string::npos) << r.out;
  EXPECT_FALSE(fs::exists(root / "home" / "tesmara" / "system" / "xqbz20.ini"));
}

TEST_F(ProgramTest, ASaveBeyondTheFileSizeLimitFailsLikeAnyOtherWrite) {
  ASSERT_EQ(RunTesmara("install '" + (root / "inst").string() + "'", root / "home").status, 0);
  // 16 blocks: less than the standard the session saves.
  Result r = tesmara_test::RunShell("ulimit -f 16; XDG_DATA_HOME='" + (root / "home").string() + "' '" +
                             TESMARA_BINARY_DIR + "/tesmara/tesmara' run '" +
                             tesmara_test::Example("new-standard.session").string() + "' --out '" +
                             (root / "out").string() + "' --quiet");
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("error"), std::string::npos) << r.out;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    EXPECT_EQ(entry.path().filename().string().find(".saving"), std::string::npos) << entry.path();
  }
}

// A save refused is no success, though the script answers the message box
// that reports it: the session runs on, says which file was not saved, and
// exits with 1.
TEST_F(ProgramTest, ASaveRefusedWhoseMessageTheScriptAnswersFailsTheSession) {
  ASSERT_EQ(RunTesmara("install '" + (root / "inst").string() + "'", root / "home").status, 0);
  struct Case {
    const char* what;
    std::string limit;  // shell commands in front of the run
    fs::path file;
  };
  for (const Case& c : {Case{"the file-size limit, 2 KiB", "ulimit -f 2; ", root / "out" / "saved.docx"},
                        Case{"a folder that is not there", "", root / "missing" / "saved.docx"}}) {
    SCOPED_TRACE(c.what);
    std::ofstream(root / "save.session") << "dialog bzselection\n  click CommandButton2\nend\n"
                                            "command open\n  dialog bzselection\n    click CommandButton1\n  end\n"
                                            "  builtin 80 OK Name=" << tesmara_test::Example("bare-standard.docx").string()
                                         << "\ncommand save-as\n  builtin 84 OK Name=" << c.file.string()
                                         << "\n  msgbox OK 无法保存\n";
    Result r = tesmara_test::RunShell(c.limit + "XDG_DATA_HOME='" + (root / "home").string() + "' '" +
                                      TESMARA_BINARY_DIR + "/tesmara/tesmara' run '" + (root / "save.session").string() +
                                      "' --out '" + (root / "out").string() + "' --quiet");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("save.session:9: error: not saved: 无法保存文件"), std::string::npos) << r.out;
    EXPECT_FALSE(fs::exists(c.file));
  }
}

// Memory running out, wherever it does, is said to be memory running out.
TEST_F(ProgramTest, MemoryRunningOutIsReportedAsSuch) {
  if (testing_support::kSanitized) GTEST_SKIP() << "a sanitized program needs more address space than it limits";
  // A standard whose parts take a few hundred megabytes to parse.
  std::string document = "<w:document xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'><w:body>";
  while (document.size() < (30u << 20)) document += "<w:x/>";
  document += "</w:body></w:document>";
  for (int part = 0; part < 5; ++part) {
    document += fuzz::kPartSeparator;
    document += "<w:x xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'/>";
  }
  std::ofstream(root / "large.docx", std::ios::binary) << fuzz::PartsPackage(document);
  std::ofstream(root / "open.session") << "dialog bzselection\n  click CommandButton2\nend\n"
                                          "command open\n  dialog bzselection\n    click CommandButton1\n  end\n"
                                          "  builtin 80 OK Name=" << (root / "large.docx").string() << "\n";
  // The lowest fails before the file is read, the others while it is parsed.
  for (const int kib : {80000, 250000, 300000}) {
    SCOPED_TRACE(kib);
    Result r = tesmara_test::RunShell("ulimit -v " + std::to_string(kib) + "; XDG_DATA_HOME='" +
                                      (root / "home").string() + "' '" + TESMARA_BINARY_DIR + "/tesmara/tesmara' run '" +
                                      (root / "open.session").string() + "' --quiet");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("内存不足"), std::string::npos) << r.out;
    for (const char* wrong : {"bad_alloc", "out of memory", "XML"}) EXPECT_EQ(r.out.find(wrong), std::string::npos) << r.out;
  }
}

TEST_F(ProgramTest, TemporaryInstallationsOfKilledRunsGoWithTheNextRun) {
  const fs::path tmp = root / "tmp";
  // Killed: a lock nobody holds. Live: a lock this test holds. Foreign: no lock.
  for (const char* name : {"tesmara-run-killed", "tesmara-run-live", "tesmara-run-foreign"}) {
    fs::create_directories(tmp / name / "install");
  }
  std::ofstream(tmp / "tesmara-run-killed" / ".owner-lock");
  const int live = ::open((tmp / "tesmara-run-live" / ".owner-lock").c_str(), O_RDWR | O_CREAT, 0600);
  ASSERT_GE(live, 0);
  ASSERT_EQ(::flock(live, LOCK_EX), 0);
  fs::path session = root / "one.session";
  std::ofstream(session) << "exit\n";
  Result r = tesmara_test::RunShell("TMPDIR='" + tmp.string() + "' XDG_DATA_HOME='" + (root / "home").string() +
                                    "' '" + TESMARA_BINARY_DIR + "/tesmara/tesmara' run '" + session.string() +
                                    "' --quiet");
  ::close(live);
  EXPECT_FALSE(fs::exists(tmp / "tesmara-run-killed")) << r.out;
  EXPECT_TRUE(fs::exists(tmp / "tesmara-run-live"));
  EXPECT_TRUE(fs::exists(tmp / "tesmara-run-foreign"));
  // The run's own went when it ended.
  EXPECT_EQ(std::distance(fs::directory_iterator(tmp), fs::directory_iterator()), 2) << r.out;
}

}  // namespace
