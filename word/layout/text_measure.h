#pragma once
// Widths of characters without fonts: by class, in ems of the font size.
// Chinese, Japanese and Korean characters and the full-width punctuation are
// one em wide, Latin letters, digits and blanks half an em, as the standard's
// fonts set them. Inline: the layout asks for every character.
#include <cstdint>

namespace word::layout {

// Characters of the full-width class.
inline bool FullWidth(char16_t c) {
  if (c < 0x2010) return c == 0x00B7 || c == 0x00D7;  // middle dot, multiplication sign
  if (c <= 0x2BFF) return c != 0x2028 && c != 0x2029;  // punctuation, symbols and box drawing as the Chinese fonts set them
  if (c >= 0x2E80 && c <= 0xD7FF) return true;         // CJK radicals … Hangul
  if (c >= 0xF900 && c <= 0xFAFF) return true;         // compatibility ideographs
  if (c >= 0xFE30 && c <= 0xFE4F) return true;         // vertical forms
  if (c >= 0xFF01 && c <= 0xFF60) return true;         // full-width forms
  return c >= 0xFFE0 && c <= 0xFFE6;
}

inline float EmWidth(char16_t c) {
  if (c < 0x20) return 0;                                // marks and breaks take no room
  return FullWidth(c) ? 1.f : 0.5f;                      // each half of a surrogate pair: half an em
}

// Characters that may not begin a line (closing punctuation): a line that
// would begin with one takes the character in front of it along.
bool NoLineStart(char16_t c);

// A line may be broken after c (a blank, a character of the full-width class,
// or a kept object: U+FFFC).
inline bool BreakAfter(char16_t c) { return c == u' ' || c == u'\t' || c == u'-' || c == 0xFFFC || FullWidth(c); }

// What the line breaker asks of every character, looked up in one table.
enum CharClass : std::uint8_t {
  kZeroWidth = 0, kHalfWidth = 1, kFullWidth = 2,  // EmWidth 0, ½, 1 (the low two bits)
  kBreakAfter = 4,
  kIdeograph = 8,                                   // U+3400 … U+9FFF
  kAlpha = 16,                                      // A-Z, a-z
  kDigit = 32,                                      // 0-9
};
// The classes of all UTF-16 code units, indexed by the unit.
const std::uint8_t* CharClasses();

}  // namespace word::layout
