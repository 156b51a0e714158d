#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/installation_settings.h"
#include "host/module.h"
#include "word/model/application.h"
#include "word/model/error.h"
#include "word/system/paths.h"
#include "word/shell/platform.h"
#include "word/system/profile.h"
#include "word/system/system.h"

namespace host::testing {
namespace {

// The component loaded and attached; no document needed.
class ModuleTest : public ::testing::Test {
 protected:
  ModuleTest() : module(app) { module.AttachWordApp(); }
  word::Application app;
  Module module;
};

class BusyTest : public ModuleTest {
 protected:
  int Cursor() { return app.Platform().System().Cursor(); }
  bool Updating() { return app.Platform().ScreenUpdating(); }
};

TEST_F(BusyTest, OneEndEndsAnyNumberOfBegins) {
  BeginBusy(module);
  BeginBusy(module);
  EXPECT_EQ(Cursor(), word::cursor::kWait);
  EXPECT_FALSE(Updating());
  EndBusy(module);
  EXPECT_EQ(Cursor(), word::cursor::kNormal);
  EXPECT_TRUE(Updating());
  EXPECT_NO_THROW(EndBusy(module));
}

TEST_F(BusyTest, BracketClosesWhenTheCommandFails) {
  try {
    BusyBracket busy(module);
    EXPECT_FALSE(Updating());
    word::Raise(word::err::kMemberMissing);
  } catch (const word::Error&) {
  }
  EXPECT_EQ(Cursor(), word::cursor::kNormal);
  EXPECT_TRUE(Updating());
}

TEST_F(BusyTest, BeforeAttachingTheBracketFailsAndLeavesTheCursorNormal) {
  module.ReleaseWordApp();
  EXPECT_THROW(BeginBusy(module), word::Error);
  EXPECT_THROW(BusyBracket busy(module), word::Error);
  EXPECT_EQ(Cursor(), word::cursor::kNormal);
}

class SettingsTest : public ModuleTest {
 protected:
  SettingsTest() {
    folder = std::filesystem::temp_directory_path() /
             ("hostcore-settings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
    module.gInstallPath = word::FromUtf8(folder.string());
  }
  ~SettingsTest() override { std::filesystem::remove_all(folder); }
  std::filesystem::path folder;
};

TEST_F(SettingsTest, ReadFromTheInstallationsFile) {
  auto file = word::NativePath(InstallationSettingsFile(module.gInstallPath));
  word::WriteProfileString(file, kSettingsSection, u"EnterpriseName", u"华维科技有限公司");
  word::WriteProfileString(file, kSettingsSection, u"EnterpriseCode", u"HWT");
  word::WriteProfileString(file, kSettingsSection, u"DocumentOpenPassword", u"o-secret");
  word::WriteProfileString(file, kSettingsSection, u"DocumentWritePassword", u"w-secret");
  LoadInstallationSettings(module);
  EXPECT_EQ(module.gEnterpriseName, u"华维科技有限公司");
  EXPECT_EQ(module.gEnterpriseCode, u"HWT");
  EXPECT_EQ(module.gDocumentOpenPassword, u"o-secret");
  EXPECT_EQ(module.gDocumentWritePassword, u"w-secret");
}

TEST_F(SettingsTest, MissingFileMeansNoPasswordAndNoEnterprise) {
  module.gDocumentOpenPassword = u"stale";
  LoadInstallationSettings(module);
  EXPECT_TRUE(module.gDocumentOpenPassword.empty());
  EXPECT_TRUE(module.gDocumentWritePassword.empty());
  EXPECT_TRUE(module.gEnterpriseName.empty());
}

}  // namespace
}  // namespace host::testing
