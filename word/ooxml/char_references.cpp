#include "word/ooxml/char_references.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace word::ooxml {
namespace {

constexpr std::size_t kNone = std::string_view::npos;

// The spans of a part where '&' begins no reference: CDATA sections, comments
// and processing instructions. Every '<' outside them begins markup, so each
// is found from the '<' that opens it; asked about places further and further
// on, the spans are found once each.
class Verbatim {
 public:
  explicit Verbatim(std::string_view xml) : xml_(xml) {}

  bool Holds(std::size_t at) {
    while (at >= end_) {
      if (from_ == kNone) return false;
      Next();
    }
    return at >= start_;
  }

 private:
  struct Kind {
    std::string_view open, close;
  };
  static constexpr Kind kKinds[] = {{"<![CDATA[", "]]>"}, {"<!--", "-->"}, {"<?", "?>"}};

  void Next() {
    for (std::size_t lt = xml_.find('<', from_); lt != kNone; lt = xml_.find('<', lt + 1)) {
      for (const Kind& k : kKinds) {
        if (xml_.compare(lt, k.open.size(), k.open) != 0) continue;
        const std::size_t close = xml_.find(k.close, lt + k.open.size());
        start_ = lt;
        end_ = close == kNone ? xml_.size() : close + k.close.size();
        from_ = end_;
        return;
      }
    }
    start_ = end_ = from_ = kNone;
  }

  std::string_view xml_;
  std::size_t start_ = 0, end_ = 0, from_ = 0;
};

int DigitValue(char c, bool hex) {
  if (c >= '0' && c <= '9') return c - '0';
  if (hex && c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (hex && c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// What the parser reads as the character it names.
bool ReadAsOneCharacter(std::uint64_t value) {
  return value != 0 && (value < 0xD800 || (value >= 0xE000 && value <= 0x10FFFF));
}

// Writes `value` into the digits [first, last), zeros in front: the reference
// keeps its length.
void WriteDigits(char* first, char* last, std::uint32_t value, bool hex) {
  const unsigned base = hex ? 16 : 10;
  while (last != first) {
    *--last = "0123456789ABCDEF"[value % base];
    value /= base;
  }
}

}  // namespace

void MendCharacterReferences(char* begin, std::size_t size) {
  char* const end = begin + size;
  Verbatim verbatim(std::string_view(begin, size));
  for (char* amp = static_cast<char*>(size ? std::memchr(begin, '&', size) : nullptr); amp;
       amp = static_cast<char*>(std::memchr(amp + 1, '&', static_cast<std::size_t>(end - amp - 1)))) {
    if (end - amp < 4 || amp[1] != '#') continue;
    const bool hex = amp[2] == 'x';
    char* const digits = amp + (hex ? 3 : 2);
    char* p = digits;
    std::uint64_t value = 0;  // held at 2^32 once past it: no character either way
    for (int d; p != end && (d = DigitValue(*p, hex)) >= 0; ++p) {
      value = std::min<std::uint64_t>(value * (hex ? 16 : 10) + static_cast<unsigned>(d), std::uint64_t{1} << 32);
    }
    if (p == digits || p == end || *p != ';' || ReadAsOneCharacter(value)) continue;
    if (verbatim.Holds(static_cast<std::size_t>(amp - begin))) continue;
    // U+FFFD takes four hexadecimal or five decimal digits: any value from
    // U+D800 on has as many.
    WriteDigits(digits, p, value == 0 ? 1 : 0xFFFD, hex);
  }
}

}  // namespace word::ooxml
