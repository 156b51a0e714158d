#pragma once
// How many processors this process may use: those of its affinity mask, no
// more than its control group's CPU quota grants (rounded up), at least one.
#include <string>
#include <vector>

namespace word::threads {

// The limits as the system states them.
struct ProcessorLimits {
  int affinity = 0;                 // processors in the affinity mask (0: not known)
  int online = 1;                   // processors of the machine
  std::vector<std::string> cpuMax;  // cgroup v2's cpu.max of the group and those above it ("max 100000", "50000 100000")
  std::string cfsQuota, cfsPeriod;  // cgroup v1's cpu.cfs_quota_us ("-1": none) and cpu.cfs_period_us
};

int ProcessorsFor(const ProcessorLimits& limits);

// The limits of this process, read from the system.
ProcessorLimits ReadProcessorLimits();

// ProcessorsFor(ReadProcessorLimits()), read once per process.
int UsableProcessors();

}  // namespace word::threads
