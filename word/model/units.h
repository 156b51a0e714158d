#pragma once
// Length conversions of the word processor (single precision, as it gives them).
#include <cmath>

namespace word {

inline float MillimetersToPoints(float mm) { return static_cast<float>(mm * 72.0 / 25.4); }
inline float PointsToMillimeters(float pt) { return static_cast<float>(pt * 25.4 / 72.0); }
inline float CentimetersToPoints(float cm) { return static_cast<float>(cm * 720.0 / 25.4); }

// A length on the grid the word processor keeps page setups on, and a file
// every length: whole twentieths of a point. What is set, read back from a
// file, gives the same number, and so does what is made from it.
inline float WholeTwips(float points) {
  return static_cast<float>(static_cast<double>(std::lround(static_cast<double>(points) * 20.0)) / 20.0);
}

}  // namespace word
