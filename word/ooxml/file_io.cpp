#include "word/ooxml/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "word/ooxml/errors.h"
#include "word/system/replace_file.h"
#include "word/system/system_errors.h"

namespace word::ooxml {
namespace {

Text SystemReason() { return SystemErrorText(errno); }

struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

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
  try {
    ReplaceFile(target, bytes);
  } catch (const Error& e) {
    RaiseUnsavable(label, e.Description());
  }
}

}  // namespace word::ooxml
