#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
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

// Passwords that cannot be read, or that stand where they are not read, are
// reported naming the file; the state keeps the reason, and saves refuse.
TEST_F(SettingsTest, SettingsThatCannotBeTakenAreReportedByName) {
  const auto file = word::NativePath(InstallationSettingsFile(module.gInstallPath));
  struct Case {
    const char* what;
    std::function<void()> make;
    const char16_t* says;
  } cases[] = {
      {"a folder", [&] { std::filesystem::create_directories(file); }, u"不是普通文件"},
      {"a password before the section",
       [&] { std::ofstream(file) << "DocumentOpenPassword=o-secret\n[Installation]\nEnterpriseCode=HWT\n"; }, u"DocumentOpenPassword"},
      {"a password in another section",
       [&] { std::ofstream(file) << "[Installation]\nEnterpriseCode=HWT\n[Other]\nDocumentWritePassword=w\n"; },
       u"DocumentWritePassword"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(file);
    c.make();
    module.gEnterpriseCode = u"before";
    word::Error e(0, u"");
    try {
      LoadInstallationSettings(module);
      ADD_FAILURE() << "read";
    } catch (const word::Error& raised) {
      e = raised;
    }
    EXPECT_EQ(e.Number(), word::err::kFileError);
    EXPECT_NE(e.Description().find(word::FromUtf8(file)), word::Text::npos) << word::ToUtf8(e.Description());
    EXPECT_NE(e.Description().find(c.says), word::Text::npos) << word::ToUtf8(e.Description());
    EXPECT_EQ(e.Description().find(u"secret"), word::Text::npos);
    EXPECT_EQ(module.gEnterpriseCode, u"before");
    EXPECT_EQ(module.gSettingsFault, e.Description());
    EXPECT_THROW(RequireKnownPasswords(module), word::Error);
  }
  std::filesystem::remove_all(file);
  LoadInstallationSettings(module);
  EXPECT_TRUE(module.gSettingsFault.empty());
  EXPECT_NO_THROW(RequireKnownPasswords(module));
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
