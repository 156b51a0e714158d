#include "word/ooxml/units.h"

#include <cstdlib>
#include <cstring>

namespace word::ooxml {

long ParseLong(const char* text, long fallback) {
  if (!text || !*text) return fallback;
  char* end = nullptr;
  const double value = std::strtod(text, &end);
  if (end == text) return fallback;
  if (*end != '\0') return fallback;
  if (!(value > -2e9 && value < 2e9)) return fallback;
  return std::lround(value);
}

std::string HexColor(int bgr) {
  static const char digits[] = "0123456789ABCDEF";
  const int rgb[3] = {bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF};
  std::string out;
  for (int c : rgb) {
    out += digits[c >> 4];
    out += digits[c & 0xF];
  }
  return out;
}

int ParseHexColor(const char* text, int fallback) {
  if (!text || std::strlen(text) != 6) return fallback;
  char* end = nullptr;
  const long rgb = std::strtol(text, &end, 16);
  if (*end != '\0') return fallback;
  return static_cast<int>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

std::optional<std::uint32_t> ParseUnsigned(std::string_view text) {
  if (text.empty() || text.size() > 10) return std::nullopt;
  std::uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
  }
  if (v > UINT32_MAX) return std::nullopt;
  return static_cast<std::uint32_t>(v);
}

std::string LongHex(std::uint32_t v) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out(8, '0');
  for (int i = 7; i >= 0; --i, v >>= 4) out[static_cast<std::size_t>(i)] = digits[v & 0xF];
  return out;
}

std::optional<std::uint32_t> ParseLongHex(std::string_view text) {
  if (text.size() != 8) return std::nullopt;
  std::uint32_t v = 0;
  for (char c : text) {
    const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (d < 0) return std::nullopt;
    v = v << 4 | static_cast<std::uint32_t>(d);
  }
  return v;
}

}  // namespace word::ooxml
