#include "word/layout/text_measure.h"

#include <array>

namespace word::layout {

const std::uint8_t* CharClasses() {
  static const auto table = [] {
    std::array<std::uint8_t, 0x10000> t{};
    for (std::size_t i = 0; i < t.size(); ++i) {
      const auto c = static_cast<char16_t>(i);
      const float em = EmWidth(c);
      int k = em == 0 ? kZeroWidth : em < 1 ? kHalfWidth : kFullWidth;
      if (BreakAfter(c)) k |= kBreakAfter;
      if (c >= 0x3400 && c <= 0x9FFF) k |= kIdeograph;
      if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) k |= kAlpha;
      if (c >= u'0' && c <= u'9') k |= kDigit;
      t[i] = static_cast<std::uint8_t>(k);
    }
    return t;
  }();
  return table.data();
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

}  // namespace word::layout
