#pragma once
// The dense packages' benchmarks, registered by name alone: each package is
// made when a benchmark of them first runs, never while the program starts.

namespace bench {

void RegisterDensePackageBenchmarks();

}  // namespace bench
