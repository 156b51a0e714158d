/*
 * Prints a label with the milliseconds since the first timed call, to stderr, only while the TT
 * environment variable is set.
 */
#pragma once
#include <chrono>
#include <cstdio>
#include <cstdlib>
inline void TT(const char* what) {
  static const bool on = std::getenv("TT") != nullptr;
  if (!on) return;
  static auto t0 = std::chrono::steady_clock::now();
  auto t = std::chrono::steady_clock::now();
  std::fprintf(stderr, "%8.2f ms %s\n", std::chrono::duration<double, std::milli>(t - t0).count(), what);
}
