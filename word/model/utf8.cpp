#include "word/model/utf8.h"

namespace word {
namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The number of bytes of the sequence starting with lead byte `c`, and the range
// its second byte must fall in (narrower than 80..BF where a wider one would
// allow overlong forms, surrogates or values past U+10FFFF). 0: no lead byte.
struct Lead {
  int length;
  unsigned char low, high;
};

Lead LeadOf(unsigned char c) {
  if (c >= 0xC2 && c <= 0xDF) return {2, 0x80, 0xBF};
  if (c == 0xE0) return {3, 0xA0, 0xBF};
  if (c == 0xED) return {3, 0x80, 0x9F};
  if (c >= 0xE1 && c <= 0xEF) return {3, 0x80, 0xBF};
  if (c == 0xF0) return {4, 0x90, 0xBF};
  if (c >= 0xF1 && c <= 0xF3) return {4, 0x80, 0xBF};
  if (c == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

char16_t* Append(char16_t* out, char32_t cp) {
  if (cp >= 0x10000) {
    cp -= 0x10000;
    *out++ = static_cast<char16_t>(0xD800 + (cp >> 10));
    *out++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
  } else {
    *out++ = static_cast<char16_t>(cp);
  }
  return out;
}

}  // namespace

std::size_t DecodeUtf8(std::string_view in, Text& out) {
  std::size_t first_bad = std::string_view::npos;
  // No more code units than bytes: written in place, then cut to length.
  const std::size_t had = out.size();
  out.resize(had + in.size());
  char16_t* o = out.data() + had;
  std::size_t i = 0;
  while (i < in.size()) {
    const auto c = static_cast<unsigned char>(in[i]);
    if (c < 0x80) {
      *o++ = c;
      ++i;
      continue;
    }
    // Most text past ASCII is three bytes a character (Chinese among it).
    if (c >= 0xE1 && c != 0xED && c <= 0xEF && i + 2 < in.size()) {
      const auto b1 = static_cast<unsigned char>(in[i + 1]);
      const auto b2 = static_cast<unsigned char>(in[i + 2]);
      if (IsContinuation(b1) && IsContinuation(b2)) {
        *o++ = static_cast<char16_t>(((c & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (b2 & 0x3F));
        i += 3;
        continue;
      }
    }
    const Lead lead = LeadOf(c);
    // How many bytes of the sequence are well placed so far.
    std::size_t taken = 1;
    char32_t cp = lead.length == 2 ? (c & 0x1F) : lead.length == 3 ? (c & 0x0F) : (c & 0x07);
    if (lead.length > 0) {
      for (int k = 1; k < lead.length && i + taken < in.size(); ++k) {
        const auto b = static_cast<unsigned char>(in[i + taken]);
        if (k == 1 ? (b < lead.low || b > lead.high) : !IsContinuation(b)) break;
        cp = (cp << 6) | (b & 0x3F);
        ++taken;
      }
    }
    if (lead.length > 0 && taken == static_cast<std::size_t>(lead.length)) {
      o = Append(o, cp);
    } else {
      if (first_bad == std::string_view::npos) first_bad = i;
      *o++ = u'\uFFFD';
    }
    i += taken;
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
  return first_bad;
}

}  // namespace word
