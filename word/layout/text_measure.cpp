#include "word/layout/text_measure.h"

namespace word::layout {

namespace {

bool FullWidth(char16_t c) {
  if (c >= 0x2E80 && c <= 0xD7FF) return true;   // CJK radicals … Hangul
  if (c >= 0xF900 && c <= 0xFAFF) return true;   // compatibility ideographs
  if (c >= 0xFE30 && c <= 0xFE4F) return true;   // vertical forms
  if (c >= 0xFF01 && c <= 0xFF60) return true;   // full-width forms
  if (c >= 0xFFE0 && c <= 0xFFE6) return true;
  // General punctuation, symbols and box drawing, as the Chinese fonts set them.
  if (c >= 0x2010 && c <= 0x2BFF) return c != 0x2028 && c != 0x2029;
  return c == 0x00B7 || c == 0x00D7;             // middle dot, multiplication sign
}

}  // namespace

float EmWidth(char16_t c) {
  if (c < 0x20) return 0;                          // marks and breaks take no room
  if (c >= 0xD800 && c <= 0xDFFF) return 0.5f;     // each half of a pair: one em together
  return FullWidth(c) ? 1.f : 0.5f;
}

bool NoLineStart(char16_t c) {
  switch (c) {
    case u'，': case u'。': case u'、': case u'；': case u'：': case u'？': case u'！':
    case u'）': case u'」': case u'』': case u'》': case u'〉': case u'】': case u'”': case u'’':
    case u',': case u'.': case u';': case u':': case u'?': case u'!': case u')':
      return true;
    default:
      return false;
  }
}

bool BreakAfter(char16_t c) { return c == u' ' || c == u'\t' || c == u'-' || FullWidth(c); }

}  // namespace word::layout
