#include "word/ooxml/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <ctime>
#include <random>

#include "word/ooxml/errors.h"
#include "word/system/system_errors.h"
#include "word/system/transient_folder.h"

namespace word::ooxml {
namespace {

Text SystemReason() { return SystemErrorText(errno); }

struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// A save's temporary file: ".NAME.saving-PID-…" beside its target, locked
// by the process writing it for as long as it lives.
std::string TemporaryPrefix(const std::filesystem::path& target) {
  return "." + target.filename().string() + ".saving-";
}

std::filesystem::path TemporaryBeside(const std::filesystem::path& target) {
  static std::atomic<unsigned> counter{0};
  std::random_device random;
  std::string name = TemporaryPrefix(target) + std::to_string(::getpid()) + "-" +
                     std::to_string(counter++) + "-" + std::to_string(random());
  return target.parent_path() / name;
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

// Removes what earlier saves of `target` left behind when they were killed:
// temporary files older than this save whose writer no longer lives and whose
// lock nobody holds. Whatever cannot be checked is left alone.
void RemoveStaleTemporaries(const std::filesystem::path& target, const struct timespec& started) {
  const auto parent = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
  DIR* folder = ::opendir(parent.c_str());
  if (!folder) return;
  const std::string prefix = TemporaryPrefix(target);
  while (const struct dirent* entry = ::readdir(folder)) {
    const std::string_view name(entry->d_name);
    if (!name.starts_with(prefix)) continue;
    const pid_t writer = WriterOf(name.substr(prefix.size()));
    if (writer <= 0 || ProcessLives(writer)) continue;
    Fd stale;
    stale.fd = ::openat(::dirfd(folder), entry->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    struct stat info{};
    if (stale.fd < 0 || ::fstat(stale.fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !Before(info.st_mtim, started) || ::flock(stale.fd, LOCK_EX | LOCK_NB) != 0) {
      continue;
    }
    ::unlinkat(::dirfd(folder), entry->d_name, 0);
  }
  ::closedir(folder);
}

}  // namespace

std::string ReadWholeFile(const std::filesystem::path& path, const Text& label,
                          std::uint64_t max_bytes) {
  Fd file;
  file.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (file.fd < 0) RaiseUnreadable(label, SystemReason());
  struct stat info{};
  if (::fstat(file.fd, &info) != 0) RaiseUnreadable(label, SystemReason());
  if (!S_ISREG(info.st_mode)) RaiseUnreadable(label, u"它不是普通文件。");
  if (static_cast<std::uint64_t>(info.st_size) > max_bytes) {
    RaiseUnreadable(label, u"文件过大。");
  }
  std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(file.fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) RaiseUnreadable(label, SystemReason());
    if (got == 0) break;  // shrank while we read: take what is there
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

void WriteFileAtomically(const std::filesystem::path& target, const std::string& bytes,
                         const Text& label) {
  struct stat existing{};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) RaiseUnsavable(label, u"同名的文件夹已存在。");
  if (exists && !(existing.st_mode & S_IWUSR)) RaiseUnsavable(label, u"文件是只读的。");

  struct timespec started{};
  ::clock_gettime(CLOCK_REALTIME, &started);
  std::filesystem::path temporary;
  Fd file;
  for (int attempt = 0; attempt < 16 && file.fd < 0; ++attempt) {
    temporary = TemporaryBeside(target);
    file.fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file.fd < 0 && errno != EEXIST) RaiseUnsavable(label, SystemReason());
  }
  if (file.fd < 0) RaiseUnsavable(label, SystemReason());

  bool renamed = false;
  struct Cleanup {
    const std::filesystem::path& path;
    const bool& done;
    ~Cleanup() {
      if (!done) ::unlink(path.c_str());
    }
  } cleanup{temporary, renamed};
  // Held until the file is closed: a later save sees this one is alive.
  ::flock(file.fd, LOCK_EX | LOCK_NB);
  RemoveStaleTemporaries(target, started);

  if (exists) ::fchmod(file.fd, existing.st_mode & 07777);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(file.fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) RaiseUnsavable(label, SystemReason());
    done += static_cast<std::size_t>(put);
  }
  const bool flush = NeedsFlushing(target);
  if (flush && ::fsync(file.fd) != 0) RaiseUnsavable(label, SystemReason());
  const int fd = file.fd;
  file.fd = -1;
  if (::close(fd) != 0) RaiseUnsavable(label, SystemReason());
  if (::rename(temporary.c_str(), target.c_str()) != 0) RaiseUnsavable(label, SystemReason());
  renamed = true;

  // Make the rename itself durable; a failure here loses nothing already written.
  if (!flush) return;
  Fd folder;
  const auto parent = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
  folder.fd = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder.fd >= 0) ::fsync(folder.fd);
}

}  // namespace word::ooxml
