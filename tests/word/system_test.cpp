#include "word/system/system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "word/model/application.h"
#include "word/shell/assistant.h"
#include "word/shell/dialog_host.h"
#include "word/shell/dialogs.h"
#include "word/model/document.h"
#include "word/model/error.h"
#include "word/shell/options.h"
#include "word/shell/platform.h"
#include "word/shell/window.h"
#include "word/system/transient_folder.h"

namespace {

namespace fs = std::filesystem;
using word::Text;

std::string ReadAll(const fs::path& file) {
  std::string data;
  if (FILE* f = std::fopen(file.c_str(), "rb")) {
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) data.append(buf, n);
    std::fclose(f);
  }
  return data;
}

class ProfileTest : public ::testing::Test {
 protected:
  ProfileTest() {
    dir = fs::temp_directory_path() / ("tesmara-profile-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~ProfileTest() override { fs::remove_all(dir); }
  // The file as the procedures name it, with "\" before the file name.
  Text File() const { return word::FromUtf8(dir.string()) + u"\\BzReg.txt"; }
  std::string OnDisk() const { return ReadAll(dir / "BzReg.txt"); }
  void Write(const std::string& data) const { std::ofstream(dir / "BzReg.txt", std::ios::binary) << data; }

  fs::path dir;
  word::System system;
};

TEST_F(ProfileTest, MissingFileSectionOrKeyReadsEmpty) {
  EXPECT_EQ(system.PrivateProfileString(File(), u"Users for Dizo", u"UserState"), u"");
  Write("[Other]\nUserState=A\n");
  EXPECT_EQ(system.PrivateProfileString(File(), u"Users for Dizo", u"UserState"), u"");
  EXPECT_EQ(system.PrivateProfileString(File(), u"Other", u"Missing"), u"");
}

TEST_F(ProfileTest, FirstWriteCreatesFileAndSectionInUtf8) {
  system.SetPrivateProfileString(File(), u"Users for Dizo", u"FilePathForDoc", u"D:\\标准\\dizo");
  system.SetPrivateProfileString(File(), u"Users for Dizo", u"UserState", u"B");
  EXPECT_EQ(OnDisk(), "[Users for Dizo]\nFilePathForDoc=D:\\标准\\dizo\nUserState=B\n");
  EXPECT_EQ(system.PrivateProfileString(File(), u"Users for Dizo", u"FilePathForDoc"), u"D:\\标准\\dizo");
}

TEST_F(ProfileTest, SectionsAndKeysIgnoreCaseAndOtherLinesStay) {
  Write("; settings\r\n[USERS FOR DIZO]\r\nuserstate = A\r\nUserDocument=~\r\n\r\n[Other]\r\nUserState=X\r\n");
  EXPECT_EQ(system.PrivateProfileString(File(), u"Users for Dizo", u"UserState"), u"A");
  EXPECT_EQ(system.PrivateProfileString(File(), u"users for dizo", u"USERDOCUMENT"), u"~");
  system.SetPrivateProfileString(File(), u"Users for Dizo", u"UserState", u"B");
  system.SetPrivateProfileString(File(), u"Users for Dizo", u"FilePathForDoc", u"x");
  EXPECT_EQ(OnDisk(),
            "; settings\r\n[USERS FOR DIZO]\r\nuserstate=B\r\nUserDocument=~\r\nFilePathForDoc=x\r\n\r\n"
            "[Other]\r\nUserState=X\r\n");
  system.SetPrivateProfileString(File(), u"Third", u"K", u"v");
  EXPECT_EQ(system.PrivateProfileString(File(), u"Third", u"k"), u"v");
  EXPECT_EQ(system.PrivateProfileString(File(), u"Other", u"UserState"), u"X");
}

TEST_F(ProfileTest, WritesAreAtomicAndRefuseWhatALineCannotHold) {
  Write("[S]\nK=old\n");
  EXPECT_THROW(system.SetPrivateProfileString(File(), u"S", u"K", u"two\nlines"), word::Error);
  EXPECT_THROW(system.SetPrivateProfileString(File(), u"S", u"a=b", u"v"), word::Error);
  EXPECT_THROW(system.SetPrivateProfileString(File(), u"", u"K", u"v"), word::Error);
  EXPECT_EQ(OnDisk(), "[S]\nK=old\n");
  // A folder that cannot be written: the old file stays whole, no stray files.
  if (::geteuid() != 0) {
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(system.SetPrivateProfileString(File(), u"S", u"K", u"new"), word::Error);
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(OnDisk(), "[S]\nK=old\n");
  }
  system.SetPrivateProfileString(File(), u"S", u"K", u"new");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST(TransientFolders, OnlyFilesUnderAFolderOfTheRunGoUnflushedWhileItIsMarked) {
  const fs::path run = fs::temp_directory_path() / "tesmara-run-x";
  {
    word::TransientFolder marked(run / "." / "");
    struct Case {
      fs::path file;
      bool flushed;
    } cases[] = {
        {run / "install" / "BzReg.txt", false},
        {run / "a.docx", false},
        {run / "sub" / ".." / "b.docx", false},
        {fs::temp_directory_path() / "tesmara-run-xy" / "a.docx", true},  // a sibling with the same start
        {run / ".." / "a.docx", true},
        {fs::path("relative.docx"), true},
    };
    for (const Case& c : cases) EXPECT_EQ(word::NeedsFlushing(c.file), c.flushed) << c.file;
  }
  EXPECT_TRUE(word::NeedsFlushing(run / "a.docx"));
}

TEST(PlatformServices, FoldersVersionCursorAndHelpViewer) {
  word::Application app;
  auto& p = app.Platform();
  EXPECT_NE(p.Version(), u"8.0");
  EXPECT_EQ(p.System().Cursor(), word::cursor::kNormal);
  p.Folders().SetSystemFolder(u"/tmp/sys");
  EXPECT_EQ(p.Folders().SystemFolder(), u"/tmp/sys");
  EXPECT_FALSE(p.Folders().WindowsFolder().empty());

  // A viewer command that writes its arguments into a pipe: the file name
  // reaches it as one argument, shell characters and all. The viewer holds
  // the pipe's only write end once we close ours, so reading to its end
  // waits for the viewer to finish (or to fail to start), not for a clock.
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  p.HelpViewer().SetCommand({"/bin/sh", "-c", "printf '%s' \"$1\" >&" + std::to_string(fds[1]), "viewer"});
  EXPECT_TRUE(p.HelpViewer().ShowContents(u"C:\\x; rm -rf y\\Lintavo.hlp"));
  ::close(fds[1]);
  std::string written;
  char buf[256];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) != 0;) {
    if (n > 0) written.append(buf, static_cast<std::size_t>(n));
    else if (errno != EINTR) break;
  }
  ::close(fds[0]);
  EXPECT_EQ(written, "C:/x; rm -rf y/Lintavo.hlp");
  EXPECT_EQ(p.HelpViewer().Requests().back(), u"C:\\x; rm -rf y\\Lintavo.hlp");
}

TEST(BuiltInDialogs, FieldsShowDisplayAndTheirActions) {
  word::Application app;
  auto& p = app.Platform();
  auto& host = p.Host();
  std::string docName = word::ToUtf8(app.Documents().Add().Name());

  auto saveAs = p.Dialogs().Item(word::dlg::kFileSaveAs);
  saveAs.SetField(u"name", u".doc");
  saveAs.SetField(u"Format", 0);
  EXPECT_THROW(saveAs.SetField(u"NoSuchField", u"x"), word::Error);
  host.AnswerDialog(word::dlg::kFileSaveAs, [](word::BuiltInDialog& d) {
    EXPECT_EQ(d.Field(u"Name"), u".doc");
    d.SetField(u"Name", u"out/a.doc");
    return word::dlg::kOk;
  });
  EXPECT_EQ(saveAs.Display(), word::dlg::kOk);
  EXPECT_EQ(saveAs.Field(u"NAME"), u"out/a.doc");

  // Print: OK prints (two-sided when preset), Cancel does not.
  auto print = p.Dialogs().Item(word::dlg::kFilePrint);
  print.SetField(u"duplexprint", 1);
  host.AnswerDialog(word::dlg::kFilePrint, [](word::BuiltInDialog&) { return word::dlg::kOk; });
  print.Show();
  host.AnswerDialog(0, [](word::BuiltInDialog&) { return word::dlg::kCancel; });
  EXPECT_EQ(p.Dialogs().Item(word::dlg::kFilePrint).Show(), word::dlg::kCancel);
  ASSERT_EQ(p.PrintJobs().size(), 1u);
  EXPECT_TRUE(p.PrintJobs()[0].duplex);
  EXPECT_EQ(word::ToUtf8(p.PrintJobs()[0].document), docName);

  // Options: its documents folder comes from and goes to the options.
  p.Options().SetDefaultFilePath(word::path::kDocuments, u"/docs");
  host.AnswerDialog(word::dlg::kToolsOptions, [](word::BuiltInDialog& d) {
    EXPECT_EQ(d.Field(u"DocumentsPath"), u"/docs");
    d.SetField(u"DocumentsPath", u"/standards");
    return word::dlg::kOk;
  });
  p.Dialogs().Item(word::dlg::kToolsOptions).Show();
  EXPECT_EQ(p.Options().DefaultFilePath(word::path::kDocuments), u"/standards");

  // An answer for another dialog number is refused.
  host.AnswerDialog(word::dlg::kFileOpen, [](word::BuiltInDialog&) { return word::dlg::kOk; });
  EXPECT_THROW(p.Dialogs().Item(word::dlg::kFilePrint).Show(), word::HostError);
  EXPECT_THROW(p.Dialogs().Item(4711), word::Error);
}

TEST(Assistant, ModelessBalloonsReplaceEachOtherAndAreRecorded) {
  word::Application app;
  auto& a = app.Platform().Assistant();
  a.SetVisible(true);
  auto first = a.NewBalloon();
  first->Heading = u"企业标准向导";
  first->Text = u"第一步";
  first->BalloonType = word::balloon::kTypeNumbers;
  first->Labels(1).Text = u"输入名称";
  first->Labels(2).Text = u"输入日期";
  first->Mode = word::balloon::kModeModeless;
  EXPECT_EQ(first->Show(), 0);
  EXPECT_EQ(a.Current(), first.get());
  EXPECT_THROW(first->Labels(6), word::Error);

  auto second = a.NewBalloon();
  second->Heading = u"企业标准向导";
  second->Text = u"完成！";
  second->Mode = word::balloon::kModeModeless;
  second->Show();
  EXPECT_FALSE(first->Shown());
  second->Close();
  EXPECT_EQ(a.Current(), nullptr);

  const auto& t = app.Platform().Host().Transcript();
  EXPECT_NE(std::find(t.begin(), t.end(), u"balloon shown: 企业标准向导 | 第一步 | 1. 输入名称 | 2. 输入日期"), t.end());

  // A modal balloon waits for the host's answer.
  auto modal = a.NewBalloon();
  app.Platform().Host().AnswerBalloon([](word::Balloon&) { return -1; });
  EXPECT_EQ(modal->Show(), -1);

  a.SetAvailable(false);
  EXPECT_THROW(a.Visible(), word::Error);
  EXPECT_THROW(a.NewBalloon(), word::Error);
}

TEST(Windows, ActivePaneIsTheWindowsViewUnlessASpecialPaneShows) {
  word::Application app;
  int doc = 0;
  auto& w = app.Platform().WindowOf(&doc);
  w.ActivePane().View().Type = word::view::kPage;
  EXPECT_EQ(w.View().Type, word::view::kPage);
  w.View().SplitSpecial = 1;
  w.ActivePane().View().Type = word::view::kNormal;
  EXPECT_EQ(w.View().Type, word::view::kPage);
  EXPECT_EQ(&app.Platform().WindowOf(&doc), &w);
}

}  // namespace
