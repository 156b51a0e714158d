#pragma once
// Length conversions of the word processor (single precision, as it gives them).
namespace word {

inline float MillimetersToPoints(float mm) { return static_cast<float>(mm * 72.0 / 25.4); }
inline float PointsToMillimeters(float pt) { return static_cast<float>(pt * 25.4 / 72.0); }
inline float CentimetersToPoints(float cm) { return static_cast<float>(cm * 720.0 / 25.4); }

}  // namespace word
