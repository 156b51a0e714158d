#pragma once
// The format's units: twentieths of a point, half-points, eighths, EMUs.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace word::ooxml {

inline long Twips(float points) { return std::lround(static_cast<double>(points) * 20.0); }
inline long HalfPoints(float points) { return std::lround(static_cast<double>(points) * 2.0); }
inline long Emu(float points) { return std::lround(static_cast<double>(points) * 12700.0); }
inline float FromTwips(long twips) { return static_cast<float>(static_cast<double>(twips) / 20.0); }
inline float FromHalfPoints(long half) { return static_cast<float>(static_cast<double>(half) / 2.0); }
inline float FromEmu(long long emu) { return static_cast<float>(static_cast<double>(emu) / 12700.0); }

// Where a file sets no default tab stops they stand every half inch (points).
inline constexpr float kFormatDefaultTabStop = 36;

// Decimal text of a whole number.
inline std::string Dec(long long n) { return std::to_string(n); }

// A whole number from attribute text (a decimal one is rounded); fallback
// when it is none.
long ParseLong(const char* text, long fallback);

// A count as a description states it: decimal digits only, below 2^32;
// nullopt for anything else (a sign, blanks, letters, nothing).
std::optional<std::uint32_t> ParseUnsigned(std::string_view text);
// A four-byte value as the format's eight hex digits, and back (nothing unless
// exactly eight hex digits).
std::string LongHex(std::uint32_t v);
std::optional<std::uint32_t> ParseLongHex(std::string_view text);

// An RGB colour as the word processor passes it (0xBBGGRR) to "RRGGBB", and back.
std::string HexColor(int bgr);
int ParseHexColor(const char* text, int fallback);

}  // namespace word::ooxml
