#pragma once
// Time this process spent on the processor, for cost checks in tests: unlike the
// wall clock it does not grow when other test programs share the machine.
#include <chrono>
#include <ctime>

#include "tests/common/sanitized.h"

namespace testing_support {

// How many times a cost bound is widened in a sanitized build.
inline constexpr long long kCostScale = kSanitized ? 10 : 1;

inline std::chrono::microseconds ProcessCpuTime() {
  timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return std::chrono::seconds(ts.tv_sec) +
         std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::nanoseconds(ts.tv_nsec));
}

// Measures the processor time of the enclosing work from construction on.
class CpuStopwatch {
 public:
  CpuStopwatch() : start_(ProcessCpuTime()) {}
  std::chrono::microseconds Elapsed() const { return ProcessCpuTime() - start_; }
  long long ElapsedMs() const { return std::chrono::duration_cast<std::chrono::milliseconds>(Elapsed()).count(); }

 private:
  std::chrono::microseconds start_;
};

}  // namespace testing_support
