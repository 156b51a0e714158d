// The installation the program lays out carries the enterprise's settings
// where the component reads them.
#include "tesmara/installation.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "host/installation_settings.h"
#include "host/module.h"
#include "standardinfo/new_standard_builder.h"
#include "tests/common/file_bytes.h"
#include "word/model/application.h"
#include "word/system/system.h"
#include "word/shell/platform.h"

namespace {

namespace fs = std::filesystem;

class InstallationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("tesmara-install-" + std::to_string(::getpid()));
    fs::remove_all(root);
    app.Platform().Folders().SetSystemFolder(word::FromUtf8((root / "system").string()));
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path SettingsFile() const { return root / "inst" / word::ToUtf8(host::kSettingsFileName); }

  fs::path root;
  word::Application app;
};

TEST_F(InstallationTest, EnterpriseSettingsReachTheComponent) {
  tesmara::Install(app.Platform(), root / "inst", {"示例科技有限公司", "KST"});
  host::Module m(app);
  m.gInstallPath = word::FromUtf8((root / "inst").string());
  host::LoadInstallationSettings(m);
  EXPECT_EQ(m.gEnterpriseName, u"示例科技有限公司");
  EXPECT_EQ(m.gEnterpriseCode, u"KST");
  EXPECT_EQ(m.gDocumentOpenPassword, u"");
  EXPECT_TRUE(fs::exists(SettingsFile()));
}

TEST_F(InstallationTest, TheSettingsFileIsTheOwnersAloneAndStaysSo) {
  tesmara::Install(app.Platform(), root / "inst", {"示例科技有限公司", "KST"});
  const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
  EXPECT_EQ(fs::status(SettingsFile()).permissions(), ownerOnly);
  // A later write of a key (the passwords, say) keeps the file private.
  app.Platform().System().SetPrivateProfileString(word::FromUtf8(SettingsFile().string()), host::kSettingsSection,
                                                  u"EnterpriseCode", u"KSU");
  EXPECT_EQ(fs::status(SettingsFile()).permissions(), ownerOnly);
}

// Without an enterprise the file stands all the same, private, with its
// section: passwords added to it by hand land where they are read.
TEST_F(InstallationTest, WithoutSettingsTheSettingsFileStandsWithItsSection) {
  tesmara::Install(app.Platform(), root / "inst");
  ASSERT_TRUE(fs::exists(SettingsFile()));
  EXPECT_EQ(fs::status(SettingsFile()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  std::ofstream(SettingsFile(), std::ios::app) << "DocumentOpenPassword=o-secret\n";
  host::Module m(app);
  m.gInstallPath = word::FromUtf8((root / "inst").string());
  host::LoadInstallationSettings(m);
  EXPECT_EQ(m.gDocumentOpenPassword, u"o-secret");
}

// The template was made when the program was built; an installation writes
// it as the system makes it now, byte for byte.
TEST_F(InstallationTest, TheDocumentTemplateIsTheOneTheSystemMakes) {
  tesmara::Install(app.Platform(), root / "inst");
  word::Application maker;
  standardinfo::MakeStandardTemplate(maker, word::FromUtf8((root / "made.dot").string()));
  const std::string installed = testing_support::FileBytes(root / "inst" / "BzTemplate.dot");
  EXPECT_FALSE(installed.empty());
  EXPECT_TRUE(installed == testing_support::FileBytes(root / "made.dot"));
}

TEST_F(InstallationTest, ValuesTheSettingsFilesCannotKeepAreRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* folder;
    tesmara::InstallationSettings settings;
  };
  for (const Case& c : {Case{"inst", {"第一行\n[Installation]", ""}}, Case{"inst", {"", "KST\r"}},
                        Case{"inst", {"\xC0\xAF", ""}}, Case{"in\nst", {}}, Case{"in\xE6st", {}}}) {
    EXPECT_THROW(tesmara::Install(app.Platform(), root / c.folder, c.settings), std::runtime_error) << c.folder;
    EXPECT_FALSE(fs::exists(root / c.folder)) << c.folder;
    EXPECT_FALSE(fs::exists(root / "system")) << c.folder;
  }
}

}  // namespace
