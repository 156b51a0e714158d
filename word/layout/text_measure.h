#pragma once
// What the line breaker asks of every character: its script (which of a
// run's fonts sets it), where a line may break around it, whether it takes
// the space between Chinese text and Latin letters or digits, and its width
// by class, for text no font is found for: Chinese, Japanese and Korean
// characters and the full-width punctuation one em, the rest half an em.
// Inline: the layout asks for every character.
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

// Opening punctuation, which may not end a line.
bool NoLineEnd(char16_t c);

// A line may be broken after c (a blank, a character of the full-width
// class but opening punctuation, or a kept object: U+FFFC).
inline bool BreakAfter(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'-' || c == 0xFFFC || (FullWidth(c) && !NoLineEnd(c));
}

// The script of a character, which of its run's fonts sets it, as the
// office suite tells them apart: Chinese, Japanese and Korean text takes the
// East Asian font, letters, digits and the marks of ASCII and Latin-1 the
// Latin one; blanks, punctuation and symbols past them (U+2000 … U+2BFF)
// take the script of the character in front of them (at a paragraph's
// start, Latin).
enum Script : std::uint8_t { kWeak = 0, kLatin = 1, kAsian = 2 };
Script ScriptOf(char16_t c);

// What the line breaker asks of every character, looked up in one table.
enum CharClass : std::uint16_t {
  kZeroWidth = 0, kHalfWidth = 1, kFullWidth = 2,  // EmWidth 0, ½, 1 (the low two bits)
  kBreakAfter = 4,
  kIdeograph = 8,                                   // U+3400 … U+9FFF, U+F900 … U+FAFF
  kAlpha = 16,                                      // Latin, Greek and Cyrillic letters
  kDigit = 32,                                      // 0-9
  kBreakBefore = 64,                                // a line may break in front of it (Chinese, Japanese and Korean characters)
  kOpening = 128,                                   // NoLineEnd
};
constexpr int kScriptShift = 8;                     // the Script in bits 8 and 9
// The classes of all UTF-16 code units, indexed by the unit.
const std::uint16_t* CharClasses();

// The script a character of class `cls` is set in: its own, or, for a
// blank, punctuation or a symbol, `script`, the one in front of it.
inline unsigned ScriptAfter(unsigned script, std::uint16_t cls) {
  const unsigned own = static_cast<unsigned>(cls >> kScriptShift);
  return own != kWeak ? own : script;
}

}  // namespace word::layout
