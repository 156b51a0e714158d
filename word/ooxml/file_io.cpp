#include "word/ooxml/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
  // Read by pieces into room taken beforehand, which is not zero-filled
  // first: the file is written into it once.
  const auto size = static_cast<std::size_t>(info.st_size);
  std::string bytes;
  bytes.reserve(size);
  char piece[64 << 10];
  while (bytes.size() < size) {
    const ssize_t got = ::read(file.fd, piece, std::min(sizeof piece, size - bytes.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) RaiseUnreadable(label, SystemReason());
    if (got == 0) break;  // shrank while we read: take what is there
    bytes.append(piece, static_cast<std::size_t>(got));
  }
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
