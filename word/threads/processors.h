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
  std::vector<std::string> quotas;  // the control groups' CPU quotas, "quota period" (ReadCpuQuotas)
};

int ProcessorsFor(const ProcessorLimits& limits);

// The limits of this process, read from the system (the quotas of its own
// control group and those above it).
ProcessorLimits ReadProcessorLimits();

// ProcessorsFor(ReadProcessorLimits()), read once per process.
int UsableProcessors();

}  // namespace word::threads
