#pragma once
// How much memory and processor time a piece of work takes: it runs in a
// forked child, whose peak resident set is compared with where it started. Under
// AddressSanitizer the figures mean nothing (its shadow memory and quarantine
// are counted), so tests that compare them skip there.
#include <sys/resource.h>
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

// The processor time this process has taken so far, on all its threads, in
// seconds: unlike the time on the clock, what a busy machine changes least.
inline double ProcessorSeconds() {
  rusage use{};
  ::getrusage(RUSAGE_SELF, &use);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return seconds(use.ru_utime) + seconds(use.ru_stime);
}

// What `work` cost: the peak resident memory it added, in bytes, and the
// processor time it took, in seconds (to compare with other work of the same
// run, never with a bound); whatever it throws is caught. Both -1 when the
// child could not be run.
struct Cost {
  std::int64_t peakBytes = -1;
  double processorSeconds = -1;
};

inline Cost CostOf(const std::function<void()>& work) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  const pid_t child = ::fork();
  if (child < 0) return {};
  if (child == 0) {
    ::close(fds[0]);
    const std::uint64_t start = StatusBytes("VmRSS");
    const double begun = ProcessorSeconds();
    try {
      work();
    } catch (...) {
      // What the work throws is its caller's to check; here only its cost counts.
    }
    Cost cost;
    cost.processorSeconds = ProcessorSeconds() - begun;
    cost.peakBytes = static_cast<std::int64_t>(StatusBytes("VmHWM")) - static_cast<std::int64_t>(start);
    const bool written = ::write(fds[1], &cost, sizeof cost) == sizeof cost;
    ::_exit(written ? 0 : 1);
  }
  ::close(fds[1]);
  Cost cost;
  if (::read(fds[0], &cost, sizeof cost) != sizeof cost) cost = {};
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return cost;
}

// The peak resident memory `work` adds, in bytes; -1 when the child could not
// be run.
inline std::int64_t PeakMemoryOf(const std::function<void()>& work) { return CostOf(work).peakBytes; }

}  // namespace testing_support
