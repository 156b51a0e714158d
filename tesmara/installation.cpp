#include "tesmara/installation.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "host/installation_settings.h"
#include "tesmara/document_template.h"
#include "word/model/error.h"
#include "word/shell/platform.h"
#include "word/system/system.h"
#include "word/model/utf8.h"
#include "word/system/paths.h"
#include "word/system/replace_file.h"

namespace tesmara {

namespace fs = std::filesystem;

namespace {

constexpr char kHelpText[] =
    "Tesmara 2.0\n"
    "\n"
    "企业标准编写工具：按 GB/T 1.1-2000 编写企业标准。\n"
    "命令栏“企业标准2”：信息、插入、选择、章、条1～条5、段、图题、表题、表格、其它样式、帮助。\n";

// Replaced whole, as the word processor replaces its files.
void WriteFile(const fs::path& file, const std::string& data) {
  try {
    word::ReplaceFile(file, data);
  } catch (const word::Error& e) {
    throw std::runtime_error("cannot write " + file.string() + ": " + word::ToUtf8(e.Description()));
  }
}

void MakeFolder(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) throw std::runtime_error("cannot create " + folder.string() + ": " + ec.message());
}

fs::path SystemFolder(const word::Platform& platform) {
  return fs::path(word::ToUtf8(const_cast<word::Platform&>(platform).Folders().SystemFolder()));
}

// The settings file always stands, with its section, so that keys added to it
// by hand land where they are read. It is created readable by its owner alone.
void CreateSettingsFile(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0 && errno == EEXIST) return;
  if (fd < 0) throw std::runtime_error("cannot write " + file.string() + ": " + std::error_code(errno, std::generic_category()).message());
  const std::string section = "[" + word::ToUtf8(host::kSettingsSection) + "]\n";
  const bool written = ::write(fd, section.data(), section.size()) == static_cast<ssize_t>(section.size());
  if (::close(fd) != 0 || !written) throw std::runtime_error("cannot write " + file.string());
}

void WriteSettings(word::Platform& platform, const fs::path& dir, const InstallationSettings& settings) {
  const word::Text file = host::InstallationSettingsFile(word::FromUtf8(dir.string()));
  CreateSettingsFile(word::NativePath(file));
  auto write = [&](const char16_t* key, const std::string& value) {
    if (value.empty()) return;
    try {
      platform.System().SetPrivateProfileString(file, host::kSettingsSection, key, word::FromUtf8(value));
    } catch (const word::Error& e) {
      throw std::runtime_error("cannot write " + word::ToUtf8(key) + " into " + word::ToUtf8(file) + ": " +
                               word::ToUtf8(e.Description()));
    }
  };
  write(u"EnterpriseName", settings.enterpriseName);
  write(u"EnterpriseCode", settings.enterpriseCode);
  // The document passwords go into this file too: only its owner may read it.
  std::error_code ec;
  fs::permissions(word::NativePath(file), fs::perms::owner_read | fs::perms::owner_write, ec);
}

// The settings files keep each value on one line of UTF-8 text: a value they
// cannot keep is refused before anything is written, or every later start
// would read it back cut.
void RequireStorable(const std::string& what, const std::string& value) {
  word::Text decoded;
  if (word::DecodeUtf8(value, decoded) != std::string::npos) {
    throw std::runtime_error(what + " is not UTF-8 text, which the settings file cannot keep");
  }
  if (value.find_first_of("\r\n") != std::string::npos) {
    throw std::runtime_error(what + " holds a line break, which the settings file cannot keep");
  }
}

}  // namespace

void Install(word::Platform& platform, const fs::path& installDir, const InstallationSettings& settings) {
  fs::path dir = fs::absolute(installDir).lexically_normal();
  RequireStorable("the installation folder '" + dir.string() + "'", dir.string());
  RequireStorable("the enterprise's name", settings.enterpriseName);
  RequireStorable("the enterprise's code", settings.enterpriseCode);
  MakeFolder(dir / "dizo");
  WriteFile(dir / "Lintavo.hlp", kHelpText);
  WriteSettings(platform, dir, settings);
  // The document template new standards are made from, as the system made it
  // when the program was built: the session's word processor starts with no
  // document made or closed.
  WriteFile(dir / "BzTemplate.dot", std::string(DocumentTemplateBytes()));
  fs::path system = SystemFolder(platform);
  MakeFolder(system);
  WriteFile(system / kIniFileName, dir.string() + "\n");
}

bool IsInstalled(const word::Platform& platform) {
  std::error_code ec;
  return fs::is_regular_file(SystemFolder(platform) / kIniFileName, ec);
}

}  // namespace tesmara
