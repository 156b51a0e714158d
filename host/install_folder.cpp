#include "host/install_folder.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/module.h"
#include "word/model/application.h"
#include "word/shell/dialog_host.h"
#include "word/system/paths.h"
#include "word/shell/platform.h"
#include "word/system/system.h"

namespace host {

namespace fs = std::filesystem;

namespace {

bool EndsInSeparator(word::TextView t) { return !t.empty() && (t.back() == u'\\' || t.back() == u'/'); }

// The folder as the platform reports it, made to end in "\".
word::Text Reported(const word::Text& folder) {
  word::Text t = TrimAtNul(folder);
  if (t.empty()) return {};
  AddTrailingSlash(t);
  return t;
}

// A full path of an existing folder: the only install folder taken from the
// INI file, so that the component's files are never read or written relative
// to the working directory or the root.
bool IsUsableInstallFolder(const word::Text& folder) {
  std::error_code ec;
  const fs::path p(word::NativePath(folder));
  return p.is_absolute() && fs::is_directory(p, ec);
}

}  // namespace

word::Text TrimAtNul(word::TextView text) {
  const auto nul = text.find(u'\0');
  return word::Text(nul == word::TextView::npos ? text : text.substr(0, nul));
}

void AddTrailingSlash(word::Text& text) {
  const word::Text trimmed = word::Trim(text);
  if (EndsInSeparator(trimmed)) return;
  text = word::RTrim(text) + u"\\";
}

word::Text GetWindowsFolder(const word::Folders& folders) { return Reported(folders.WindowsFolder()); }
word::Text GetSystemFolder(const word::Folders& folders) { return Reported(folders.SystemFolder()); }

word::Text GetIniFolder(const word::Folders& folders) {
  const word::Text windows = GetWindowsFolder(folders);
  const word::Text system = GetSystemFolder(folders);
  word::Text result = system;
  // The probe runs only when the containment test fails.
  if (system.find(windows) == word::Text::npos && !IsFolderWritable(system)) result = windows;
  if (result.empty() || result.back() != u'\\') result += u"\\";
  return result;
}

bool IsFolderWritable(const word::Text& folder) {
  word::Text dir = folder;
  AddTrailingSlash(dir);
  // A file of the probe's name may be the user's: try further names instead.
  for (int n = 0; n < 100; ++n) {
    word::Text name = n == 0 ? word::Text(kProbeFileName) : u"VB5STTMP" + word::Num(n) + u".CCT";
    const std::string path = word::NativePath(dir + name);
    std::FILE* f = std::fopen(path.c_str(), "wx");
    if (!f) {
      if (errno == EEXIST) continue;
      return false;
    }
    std::fclose(f);
    std::error_code ec;
    fs::remove(path, ec);
    return true;
  }
  return false;
}

word::Text ReadInstallFolder(const word::Text& fileName, const word::Text& folder) {
  const std::string path = word::NativePath(folder + fileName);
  std::error_code ec;
  if (!fs::exists(path, ec)) return {};
  std::string line;
  {
    std::ifstream in(path, std::ios::binary);
    if (in) std::getline(in, line);
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  word::Text result = word::FromUtf8(line);
  if (result.empty() || result.back() != u'\\') result += u"\\";
  return result;
}

bool FolderExists(const word::Text& folder) {
  word::Text dir = folder;
  AddTrailingSlash(dir);
  std::error_code ec;
  return fs::is_directory(word::NativePath(dir), ec);
}

void bzContent(Module& m) {
  auto& platform = m.gWordGlobal().Platform();
  const word::Text folder = GetIniFolder(platform.Folders());
  word::Text line = ReadInstallFolder(kIniFileName, folder);
  if (!line.empty() && line.back() == u'\\') line.pop_back();
  if (!line.empty() && !IsUsableInstallFolder(line)) {
    platform.MsgBox(word::Text(u"安装文件 ") + kIniFileName + u" 所指的安装文件夹不存在：\r\n" + line +
                    u"\r\n请重新安装。");
    line.clear();
  }
  m.gInstallPath = std::move(line);
  m.gInstallPathSet = true;
}

}  // namespace host
