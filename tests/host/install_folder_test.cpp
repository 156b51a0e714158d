#include <gtest/gtest.h>

#include "host/install_folder.h"
#include "startup_fixture.h"

namespace host::testing {
namespace {

TEST(AddTrailingSlash, EndsInOneSeparator) {
  const struct {
    const char16_t* in;
    const char16_t* out;
  } cases[] = {
      {u"C:\\dir", u"C:\\dir\\"}, {u"C:\\dir\\", u"C:\\dir\\"}, {u"/usr/", u"/usr/"},
      {u"C:\\dir   ", u"C:\\dir\\"}, {u"  C:\\dir", u"  C:\\dir\\"}, {u"", u"\\"},
      {u"C:\\dir\\  ", u"C:\\dir\\  "},
  };
  for (const auto& c : cases) {
    word::Text t = c.in;
    AddTrailingSlash(t);
    EXPECT_EQ(t, c.out) << word::ToUtf8(c.in);
  }
}

TEST(TrimAtNul, StopsAtTheFirstNul) {
  EXPECT_EQ(TrimAtNul(word::Text(u"C:\\WIN\0   ", 10)), u"C:\\WIN");
  EXPECT_EQ(TrimAtNul(u"abc"), u"abc");
}

using InstallFolderTest = StartupTest;

TEST_F(InstallFolderTest, TheFirstLineWithOrWithoutBackslashGivesTheSameFolder) {
  for (const char* suffix : {"", "\\"}) {
    WriteIni(install.string() + suffix);
    bzContent(module);
    EXPECT_EQ(module.gInstallPath, T(install)) << suffix;
    EXPECT_TRUE(module.gInstallPathSet);
  }
  // A file written with CR LF line ends reads the same.
  WriteFile(root / "windows-system" / "xqbz20.ini", install.string() + "\r\nmore\r\n");
  bzContent(module);
  EXPECT_EQ(module.gInstallPath, T(install));
  EXPECT_EQ(Boxes(), 0u);
}

TEST_F(InstallFolderTest, MissingOrEmptyIniGivesNoFolderButStartUpGoesOn) {
  module.gInstallPath = u"stale";
  bzContent(module);
  EXPECT_EQ(module.gInstallPath, u"");
  EXPECT_TRUE(module.gInstallPathSet);
  WriteIni("");
  bzContent(module);
  EXPECT_EQ(module.gInstallPath, u"");
  EXPECT_EQ(Boxes(), 0u);
}

TEST_F(InstallFolderTest, ALineNamingNoExistingFullPathIsRefusedWithAMessage) {
  for (const std::string& line : {(root / "gone").string(), std::string("relative-folder")}) {
    WriteIni(line);
    Host().AnswerMessageBox(word::mb::kOk);
    const auto before = Boxes();
    bzContent(module);
    EXPECT_EQ(module.gInstallPath, u"") << line;
    EXPECT_TRUE(module.gInstallPathSet);
    ASSERT_EQ(Boxes(), before + 1);
    EXPECT_NE(Host().MessageBoxes().back().prompt.find(word::FromUtf8(line)), word::Text::npos);
  }
}

TEST_F(InstallFolderTest, SystemFolderInsideTheWindowsFolderIsUsedWithoutAProbe) {
  fs::create_directories(root / "windows" / "system");
  app.Platform().Folders().SetSystemFolder(T(root / "windows" / "system"));
  EXPECT_EQ(GetIniFolder(app.Platform().Folders()), T(root / "windows" / "system") + u"\\");
}

TEST_F(InstallFolderTest, UnwritableSystemFolderOutsideWindowsGivesTheWindowsFolder) {
  app.Platform().Folders().SetSystemFolder(T(root / "no-such-system"));
  EXPECT_EQ(GetIniFolder(app.Platform().Folders()), T(root / "windows") + u"\\");
  // A writable one outside the Windows folder is kept.
  app.Platform().Folders().SetSystemFolder(T(root / "windows-system"));
  EXPECT_EQ(GetIniFolder(app.Platform().Folders()), T(root / "windows-system") + u"\\");
}

TEST_F(InstallFolderTest, TheProbeNeverTouchesAUsersFileOfItsName) {
  const fs::path users = root / "windows-system" / "VB5STTMP.CCT";
  WriteFile(users, "the user's own data");
  EXPECT_TRUE(IsFolderWritable(T(root / "windows-system")));
  EXPECT_EQ(ReadFile(users), "the user's own data");
  // Nothing of the probe is left behind.
  int files = 0;
  for (auto& e : fs::directory_iterator(root / "windows-system")) files += e.is_regular_file();
  EXPECT_EQ(files, 1);
  EXPECT_FALSE(IsFolderWritable(T(root / "no-such-folder")));
}

TEST_F(InstallFolderTest, FolderExistsNeverFails) {
  EXPECT_TRUE(FolderExists(T(install)));
  EXPECT_TRUE(FolderExists(T(install) + u"\\"));
  EXPECT_FALSE(FolderExists(T(root / "gone")));
  WriteFile(root / "a-file", "x");
  EXPECT_FALSE(FolderExists(T(root / "a-file")));
  EXPECT_EQ(Boxes(), 0u);
}

}  // namespace
}  // namespace host::testing
