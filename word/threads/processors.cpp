#include "word/threads/processors.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "word/threads/cpu_quotas.h"

namespace word::threads {
namespace {

std::optional<long long> Number(std::string_view text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The processors a quota of `quota` µs in every `period` µs grants, rounded
// up; nullopt when it grants no limit or cannot be read.
std::optional<int> QuotaProcessors(std::string_view quota, std::string_view period) {
  const auto q = Number(quota), p = Number(period);
  if (!q || !p || *q <= 0 || *p <= 0) return std::nullopt;  // "max", "-1" or damaged
  return static_cast<int>(std::min<long long>((*q + *p - 1) / *p, 1 << 16));
}

}  // namespace

int ProcessorsFor(const ProcessorLimits& limits) {
  int n = limits.affinity > 0 ? limits.affinity : std::max(1, limits.online);
  for (const std::string& line : limits.quotas) {
    const std::size_t space = line.find(' ');
    if (space == std::string::npos) continue;
    if (auto q = QuotaProcessors(std::string_view(line).substr(0, space), std::string_view(line).substr(space + 1)))
      n = std::min(n, *q);
  }
  return std::max(1, n);
}

ProcessorLimits ReadProcessorLimits() {
  ProcessorLimits limits;
  limits.online = static_cast<int>(std::max(1L, ::sysconf(_SC_NPROCESSORS_ONLN)));
  cpu_set_t set;
  if (::sched_getaffinity(0, sizeof set, &set) == 0) limits.affinity = CPU_COUNT(&set);
  limits.quotas = ReadCpuQuotas("/proc", "/");
  return limits;
}

int UsableProcessors() {
  static const int n = ProcessorsFor(ReadProcessorLimits());
  return n;
}

}  // namespace word::threads
