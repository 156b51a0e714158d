#include "word/system/replace_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <random>
#include <string>

#include "word/model/error.h"
#include "word/system/system_errors.h"
#include "word/system/transient_folder.h"

namespace word {
namespace {

constexpr char kPrefix[] = ".saving-";
constexpr int kMostLinks = 40;  // as the kernel follows at most

[[noreturn]] void Fail(const Text& reason) { Raise(err::kSaveFailed, reason); }
[[noreturn]] void Fail(int error) { Fail(SystemErrorText(error)); }

struct Fd {
  int fd = -1;
  Fd() = default;
  explicit Fd(int f) : fd(f) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

TemporaryFileWatcher& Watcher() {
  static TemporaryFileWatcher watcher;
  return watcher;
}

// Where a link points, read whole however long.
std::filesystem::path LinkText(const std::filesystem::path& link) {
  std::string text(256, '\0');
  for (;;) {
    const ssize_t got = ::readlink(link.c_str(), text.data(), text.size());
    if (got < 0) Fail(errno);
    if (static_cast<std::size_t>(got) < text.size()) {
      text.resize(static_cast<std::size_t>(got));
      return text;
    }
    text.resize(text.size() * 2);
  }
}

// The file `path` names once the symbolic links in its last part are
// followed: a relative link counts from its own folder. Folders on the way
// are the kernel's to follow.
std::filesystem::path FollowLinks(std::filesystem::path path) {
  for (int hops = 0;; ++hops) {
    struct stat info{};
    if (::lstat(path.c_str(), &info) != 0) {
      if (errno == ENOENT) return path;  // a new file, or where a dangling link points
      Fail(errno);
    }
    if (!S_ISLNK(info.st_mode)) return path;
    if (hops == kMostLinks) Fail(ELOOP);
    const std::filesystem::path to = LinkText(path);
    path = to.is_absolute() ? to : path.parent_path() / to;
  }
}

// The mask new files get; read, not set and set back, which would race with
// other threads creating files.
mode_t CurrentUmask() {
  if (std::FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    unsigned mask = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, status)) found = std::sscanf(line, "Umask: %o", &mask) == 1;
    std::fclose(status);
    if (found) return static_cast<mode_t>(mask);
  }
  static std::mutex lock;
  std::lock_guard guard(lock);
  const mode_t mask = ::umask(077);
  ::umask(mask);
  return mask;
}

std::string TemporaryName() {
  static std::atomic<unsigned> counter{0};
  std::random_device random;
  const unsigned long long unique = (static_cast<unsigned long long>(random()) << 32) ^ counter++;
  char name[64];
  std::snprintf(name, sizeof name, "%s%d-%016llx", kPrefix, static_cast<int>(::getpid()), unique);
  return name;
}

bool Before(const struct timespec& a, const struct timespec& b) {
  return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// The process id a temporary file's name holds after the prefix; 0 when none.
pid_t WriterOf(std::string_view rest) {
  long long pid = 0;
  std::size_t i = 0;
  for (; i < rest.size() && rest[i] >= '0' && rest[i] <= '9' && pid < 1'000'000'000; ++i) pid = pid * 10 + (rest[i] - '0');
  return i > 0 && i < rest.size() && rest[i] == '-' ? static_cast<pid_t>(pid) : 0;
}

bool ProcessLives(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// Removes what earlier writes into the folder left behind when they were
// killed: temporary files older than this write whose writer no longer lives
// and whose lock nobody holds. Whatever cannot be checked is left alone.
void RemoveStaleTemporaries(int folderFd, const struct timespec& started) {
  const int listed = ::dup(folderFd);
  DIR* folder = listed >= 0 ? ::fdopendir(listed) : nullptr;
  if (!folder) {
    if (listed >= 0) ::close(listed);
    return;
  }
  ::rewinddir(folder);
  while (const struct dirent* entry = ::readdir(folder)) {
    const std::string_view name(entry->d_name);
    if (!name.starts_with(kPrefix)) continue;
    const pid_t writer = WriterOf(name.substr(sizeof kPrefix - 1));
    if (writer <= 0 || ProcessLives(writer)) continue;
    Fd stale(::openat(folderFd, entry->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat info{};
    if (stale.fd < 0 || ::fstat(stale.fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !Before(info.st_mtim, started) || ::flock(stale.fd, LOCK_EX | LOCK_NB) != 0) {
      continue;
    }
    ::unlinkat(folderFd, entry->d_name, 0);
  }
  ::closedir(folder);
}

void WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) Fail(errno);
    done += static_cast<std::size_t>(put);
  }
}

// The earlier file's group and mode, or a new file's mode. Group access stays
// only with the group it was meant for.
void GiveModeAndGroup(int fd, const struct stat* earlier) {
  if (!earlier) {
    if (::fchmod(fd, 0666 & ~CurrentUmask()) != 0) Fail(errno);
    return;
  }
  mode_t mode = earlier->st_mode & 07777;
  struct stat made{};
  if (::fstat(fd, &made) != 0) Fail(errno);
  if (made.st_gid != earlier->st_gid && ::fchown(fd, static_cast<uid_t>(-1), earlier->st_gid) != 0) {
    if (errno != EPERM) Fail(errno);
    mode &= ~static_cast<mode_t>(S_IRWXG | S_ISGID);
  }
  if (::fchmod(fd, mode) != 0) Fail(errno);
}

// A new file in the folder, private to its owner, locked for as long as it
// is open so that a later write sees this one is alive.
std::string CreateTemporary(int folderFd, const std::filesystem::path& folder, Fd& file) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::string name = TemporaryName();
    file.fd = ::openat(folderFd, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file.fd >= 0) {
      ::flock(file.fd, LOCK_EX | LOCK_NB);
      if (Watcher()) Watcher()(file.fd, folder / name);
      return name;
    }
    if (errno != EEXIST) Fail(errno);
  }
  Fail(EEXIST);
}

}  // namespace

void WatchTemporaryFiles(TemporaryFileWatcher watcher) { Watcher() = std::move(watcher); }

void ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
  const std::filesystem::path target = FollowLinks(path);
  const std::string name = target.filename().string();
  if (name.empty() || name == "." || name == "..") Fail(u"同名的文件夹已存在。");
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  Fd folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folderFd.fd < 0) Fail(errno);

  struct stat existing{};
  const bool exists = ::fstatat(folderFd.fd, name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
  if (!exists && errno != ENOENT) Fail(errno);
  if (exists && S_ISDIR(existing.st_mode)) Fail(u"同名的文件夹已存在。");
  if (exists && !(existing.st_mode & S_IWUSR)) Fail(u"文件是只读的。");

  struct timespec started{};
  ::clock_gettime(CLOCK_REALTIME, &started);
  Fd file;
  const std::string temporary = CreateTemporary(folderFd.fd, folder, file);
  bool renamed = false;
  struct Cleanup {
    int folder;
    const std::string& name;
    const bool& done;
    ~Cleanup() {
      if (!done) ::unlinkat(folder, name.c_str(), 0);
    }
  } cleanup{folderFd.fd, temporary, renamed};
  RemoveStaleTemporaries(folderFd.fd, started);

  WriteAll(file.fd, bytes);
  GiveModeAndGroup(file.fd, exists ? &existing : nullptr);
  const bool flush = NeedsFlushing(target);
  if (flush && ::fsync(file.fd) != 0) Fail(errno);
  const int fd = file.fd;
  file.fd = -1;
  if (::close(fd) != 0) Fail(errno);
  if (::renameat(folderFd.fd, temporary.c_str(), folderFd.fd, name.c_str()) != 0) Fail(errno);
  renamed = true;
  // Make the rename itself durable; a failure here loses nothing already written.
  if (flush) ::fsync(folderFd.fd);
}

}  // namespace word
