#pragma once
// How much memory a piece of work takes at its peak: it runs in a forked
// child, whose peak resident set is compared with where it started. Under
// AddressSanitizer the figures mean nothing (its shadow memory and quarantine
// are counted), so tests that compare them skip there.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>

#include "tests/common/sanitized.h"

namespace testing_support {

inline constexpr bool kMemoryIsMeasured = !kSanitized;

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM").
inline std::uint64_t StatusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field + ":", 0) == 0) return std::stoull(line.substr(field.size() + 1)) * 1024;
  }
  return 0;
}

// The peak resident memory `work` adds, in bytes; whatever it throws is
// caught. -1 when the child could not be run.
inline std::int64_t PeakMemoryOf(const std::function<void()>& work) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    ::close(fds[0]);
    const std::uint64_t start = StatusBytes("VmRSS");
    try {
      work();
    } catch (...) {
    }
    const std::int64_t grown = static_cast<std::int64_t>(StatusBytes("VmHWM")) - static_cast<std::int64_t>(start);
    const bool written = ::write(fds[1], &grown, sizeof grown) == sizeof grown;
    ::_exit(written ? 0 : 1);
  }
  ::close(fds[1]);
  std::int64_t grown = -1;
  if (::read(fds[0], &grown, sizeof grown) != sizeof grown) grown = -1;
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return grown;
}

}  // namespace testing_support
