#include "word/system/transient_folder.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace word {
namespace {

std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}

std::vector<std::string>& TransientFolders() {
  static std::vector<std::string> folders;
  return folders;
}

// The absolute, normalised form, ending in '/' for a folder.
std::string Normal(const std::filesystem::path& path, bool folder) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  if (ec) return {};
  std::string normal = absolute.lexically_normal().string();
  if (folder && !normal.ends_with('/')) normal += '/';
  return normal;
}

}  // namespace

TransientFolder::TransientFolder(const std::filesystem::path& folder) : folder_(Normal(folder, true)) {
  std::lock_guard<std::mutex> guard(Lock());
  TransientFolders().push_back(folder_);
}

TransientFolder::~TransientFolder() {
  std::lock_guard<std::mutex> guard(Lock());
  auto& folders = TransientFolders();
  if (auto it = std::find(folders.begin(), folders.end(), folder_); it != folders.end()) folders.erase(it);
}

bool NeedsFlushing(const std::filesystem::path& file) {
  std::lock_guard<std::mutex> guard(Lock());
  if (TransientFolders().empty()) return true;
  const std::string normal = Normal(file, false);
  for (const std::string& folder : TransientFolders()) {
    if (!folder.empty() && normal.starts_with(folder)) return false;
  }
  return true;
}

}  // namespace word
