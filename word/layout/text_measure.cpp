/*
 * Classifies every UTF-16 code unit for the line breaker. ScriptOf picks which of a run's two
 * fonts sets a character. CharClasses folds each unit's width class, break flags, letter, digit
 * and ideograph marks and its script into one 16-bit entry, built once on first call. NoLineStart
 * and NoLineEnd supply the punctuation rules behind the break flags.
 */
#include "word/layout/text_measure.h"

#include <array>

namespace word::layout {

namespace {

bool Letter(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) return true;
  if (c >= 0x00C0 && c <= 0x024F) return c != 0x00D7 && c != 0x00F7;  // Latin-1 and Latin Extended, less × and ÷
  return (c >= 0x0370 && c <= 0x03FF) || (c >= 0x0400 && c <= 0x04FF);  // Greek, Cyrillic
}

bool Ideograph(char16_t c) { return (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF); }

}  // namespace

// The tests run upward, so each assumes the earlier ones failed: U+3000 passes the 0x2000, 0x2C00
// and 0x2E80 tests and reaches the 0xA000 one, giving kAsian.
Script ScriptOf(char16_t c) {
  if (c <= 0x20 || c == 0xA0 || c == 0xFFFC) return kWeak;  // marks, blanks, kept objects
  if (c < 0x2000) return kLatin;
  if (c < 0x2C00) return kWeak;                                            // punctuation and symbols
  if (c < 0x2E80) return kLatin;
  if (c < 0xA000) return kAsian;                                           // radicals, CJK punctuation, kana, ideographs
  if (c >= 0xAC00 && c <= 0xDFFF) return kAsian;                           // Hangul, the surrogates of CJK extensions
  if (c >= 0xF900 && c <= 0xFAFF) return kAsian;                           // compatibility ideographs
  if (c >= 0xFE10 && c <= 0xFE6F) return kAsian;                           // vertical and small forms
  if (c >= 0xFF00 && c <= 0xFFEF) return kAsian;                           // full-width and half-width forms
  return kLatin;
}

const std::uint16_t* CharClasses() {
  // A function-local static, so the 65536-entry table is filled once, even when threads first ask
  // together.
  static const auto table = [] {
    std::array<std::uint16_t, 0x10000> t{};
    for (std::size_t i = 0; i < t.size(); ++i) {
      const auto c = static_cast<char16_t>(i);
      const float em = EmWidth(c);
      int k = em == 0 ? kZeroWidth : em < 1 ? kHalfWidth : kFullWidth;
      if (BreakAfter(c)) k |= kBreakAfter;
      if (Ideograph(c)) k |= kIdeograph;
      if (Letter(c)) k |= kAlpha;
      if (c >= u'0' && c <= u'9') k |= kDigit;
      // For example, '。' (U+3002) is full width, so it gets kFullWidth and kBreakAfter, but
      // NoLineStart keeps kBreakBefore off it.
      if (ScriptOf(c) == kAsian && FullWidth(c) && !NoLineStart(c)) k |= kBreakBefore;
      if (NoLineEnd(c)) k |= kOpening;
      // The flags use bits 0 to 7 and the script bits 8 and 9, so kAsian adds 512 and every entry
      // fits in 16 bits.
      k |= ScriptOf(c) << kScriptShift;
      t[i] = static_cast<std::uint16_t>(k);
    }
    return t;
  }();
  return table.data();
}

bool NoLineStart(char16_t c) {
  switch (c) {
    case u'，': case u'。': case u'、': case u'；': case u'：': case u'？': case u'！':
    case u'）': case u'」': case u'』': case u'》': case u'〉': case u'】': case u'”': case u'’':
    case u'〕': case u'］': case u'｝':
    case u',': case u'.': case u';': case u':': case u'?': case u'!': case u')': case u']': case u'}':
      return true;
    default:
      return false;
  }
}

bool NoLineEnd(char16_t c) {
  switch (c) {
    case u'（': case u'「': case u'『': case u'《': case u'〈': case u'【': case u'“': case u'‘':
    case u'〔': case u'［': case u'｛':
    case u'(': case u'[': case u'{':
      return true;
    default:
      return false;
  }
}

}  // namespace word::layout
