#include "word/ooxml/formula_scripts.h"

#include <algorithm>
#include <utility>

namespace word::ooxml {

namespace {

// Letters and digits a base is made of: Latin, Greek, Cyrillic and
// ideographs, not operators, spaces or punctuation.
constexpr std::pair<char16_t, char16_t> kBaseCharacters[] = {
    {u'0', u'9'}, {u'A', u'Z'}, {u'a', u'z'}, {0xC0, 0xD6}, {0xD8, 0xF6}, {0xF8, 0x24F},
    {0x391, 0x3FF}, {0x400, 0x4FF}, {0x4E00, 0x9FFF},
};

bool InBase(char16_t c) {
  return std::any_of(std::begin(kBaseCharacters), std::end(kBaseCharacters),
                     [c](const auto& range) { return c >= range.first && c <= range.second; });
}

constexpr std::u16string_view kOpening = u"([{", kClosing = u")]}";

}  // namespace

Script ScriptOf(const FontProps& f) {
  if (f.superscript.value_or(0) != 0) return Script::Super;
  if (f.subscript.value_or(0) != 0) return Script::Sub;
  return Script::None;
}

std::string_view ScriptElement(Script s) { return s == Script::Super ? "m:sSup" : "m:sSub"; }
std::string_view ScriptArgument(Script s) { return s == Script::Super ? "m:sup" : "m:sub"; }

std::size_t BaseStart(std::u16string_view text) {
  std::size_t at = text.size();
  if (at > 0 && kClosing.find(text[at - 1]) != std::u16string_view::npos) {
    // Back to the bracket that opens the group, brackets nested in it passed.
    int depth = 0;
    while (at-- > 0) {
      if (kClosing.find(text[at]) != std::u16string_view::npos) ++depth;
      if (kOpening.find(text[at]) != std::u16string_view::npos && --depth == 0) return at;
    }
    return text.size();
  }
  while (at > 0 && InBase(text[at - 1])) --at;
  return at;
}

}  // namespace word::ooxml
