#pragma once
// A word processor with the component loaded but not started, and a scratch
// installation: the install folder (with "dizo"), the platform's system and
// Windows folders, all under one temporary folder removed afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/host_services.h"
#include "host/module.h"
#include "word/model/application.h"
#include "word/shell/dialog_host.h"
#include "word/shell/options.h"
#include "word/shell/platform.h"
#include "word/system/system.h"

namespace host::testing {

namespace fs = std::filesystem;

class StartupTest : public ::testing::Test {
 protected:
  StartupTest() : module(app) {
    AttachHostServices(module);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = fs::temp_directory_path() / (std::string("startup-") + info->test_suite_name() + "-" + info->name() + "-" +
                                        std::to_string(::getpid()));
    fs::remove_all(root);
    install = root / "install";
    fs::create_directories(install / "dizo");
    fs::create_directories(root / "windows");
    fs::create_directories(root / "windows-system");
    app.Platform().Folders().SetWindowsFolder(T(root / "windows"));
    app.Platform().Folders().SetSystemFolder(T(root / "windows-system"));
  }
  ~StartupTest() override {
    std::error_code ec;
    fs::remove_all(root, ec);
  }

  static word::Text T(const fs::path& p) { return word::FromUtf8(p.string()); }
  static void WriteFile(const fs::path& p, const std::string& data) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << data;
  }
  static std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The INI file in the system folder naming `line` as the install folder.
  void WriteIni(const std::string& line) { WriteFile(root / "windows-system" / "xqbz20.ini", line + "\n"); }
  // The install folder known, as after bzContent.
  void Installed() {
    module.gInstallPath = T(install);
    module.gInstallPathSet = true;
  }
  word::Text DocumentsPath() { return app.Platform().Options().DefaultFilePath(word::path::kDocuments); }
  void SetDocumentsPath(const word::Text& folder) {
    app.Platform().Options().SetDefaultFilePath(word::path::kDocuments, folder);
  }
  word::Text Setting(const char16_t* key) {
    return app.Platform().System().PrivateProfileString(T(install / "BzReg.txt"), u"Users for Dizo", key);
  }
  void SetSetting(const char16_t* key, const word::Text& value) {
    app.Platform().System().SetPrivateProfileString(T(install / "BzReg.txt"), u"Users for Dizo", key, value);
  }
  word::DialogHost& Host() { return app.Platform().Host(); }
  std::size_t Boxes() { return Host().MessageBoxes().size(); }

  word::Application app;
  Module module;
  fs::path root;
  fs::path install;
};

}  // namespace host::testing
