#include "tesmara/temporary_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace tesmara {

namespace fs = std::filesystem;

namespace {

constexpr char kLockName[] = ".owner-lock";

// Everything in the folder but its lock.
std::vector<fs::path> EntriesBesideTheLock(const fs::path& folder) {
  std::vector<fs::path> entries;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename() != kLockName) entries.push_back(it->path());
  }
  return entries;
}

}  // namespace

void RemoveAbandonedFolders(const fs::path& parent, const std::string& prefix) {
  std::error_code ec;
  for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(prefix, 0) != 0 || !it->is_directory(ec) || it->is_symlink(ec)) continue;
    const fs::path lock = it->path() / kLockName;
    const int fd = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) continue;
    // Held by a live owner: busy. Taken: its owner is gone.
    const bool abandoned = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    if (abandoned) RemoveOwnedFolder(it->path());
    ::close(fd);
  }
}

void RemoveOwnedFolder(const fs::path& folder, const std::function<void(const fs::path&)>& removed) {
  std::error_code ec;
  for (const fs::path& entry : EntriesBesideTheLock(folder)) {
    if (fs::remove_all(entry, ec) != static_cast<std::uintmax_t>(-1) && removed) removed(entry);
  }
  // The lock goes last, from a folder otherwise empty: a folder without one
  // may be someone else's and stays, so a removal cut short keeps it for
  // the next run to finish.
  if (!EntriesBesideTheLock(folder).empty()) return;
  for (const fs::path& last : {folder / kLockName, folder}) {
    if (fs::remove(last, ec) && removed) removed(last);
  }
}

OwnedTemporaryFolder::OwnedTemporaryFolder(const fs::path& parent, const std::string& prefix) {
  RemoveAbandonedFolders(parent, prefix);
  std::string pattern = (parent / (prefix + "XXXXXX")).string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder in " + parent.string());
  path_ = pattern;
  // The lock is taken under another name and then renamed into place, so a
  // lock file others can see is always held.
  const fs::path pending = path_ / ".owner-lock-new";
  lock_ = ::open(pending.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (lock_ < 0 || ::flock(lock_, LOCK_EX) != 0 || std::rename(pending.c_str(), (path_ / kLockName).c_str()) != 0) {
    if (lock_ >= 0) ::close(lock_);
    std::error_code ignored;
    fs::remove_all(path_, ignored);
    throw std::runtime_error("cannot lock the temporary folder " + path_.string());
  }
}

OwnedTemporaryFolder::~OwnedTemporaryFolder() {
  RemoveOwnedFolder(path_);
  ::close(lock_);
}

}  // namespace tesmara
