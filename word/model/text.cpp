/*
 * Works on UTF-16 Text: it converts to and from UTF-8, offers Basic-style substring, search and
 * trim functions with 1-based positions, maps case for ASCII letters only, tests characters by
 * class, and formats and parses integers. No function keeps state; each one reads a TextView and
 * returns a new Text or a value.
 */
#include "word/model/text.h"

#include <algorithm>
#include <charconv>

#include "word/model/utf8.h"

namespace word {

Text FromUtf8(std::string_view in) {
  Text out;
  DecodeUtf8(in, out);
  return out;
}

std::string ToUtf8(TextView in) {
  // At most three bytes a code unit (a surrogate pair makes four of two).
  std::string out(in.size() * 3, '\0');
  char* o = out.data();
  for (std::size_t i = 0; i < in.size(); ++i) {
    char32_t cp = in[i];
    // A high surrogate followed by a low one joins into one code point: D83D DE00 gives 0x10000 +
    // (0x3D << 10) + 0x200 = 0x1F600.
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] < 0xE000) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (in[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp < 0xE000) {
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      *o++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
      *o++ = static_cast<char>(0xC0 | (cp >> 6));
      *o++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
      *o++ = static_cast<char>(0xE0 | (cp >> 12));
      *o++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *o++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
      *o++ = static_cast<char>(0xF0 | (cp >> 18));
      *o++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
      *o++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
      *o++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
  }
  // The buffer is cut down to the bytes actually written.
  out.resize(static_cast<std::size_t>(o - out.data()));
  return out;
}

Text Left(TextView s, std::size_t n) { return Text(s.substr(0, std::min(n, s.size()))); }

Text Right(TextView s, std::size_t n) {
  n = std::min(n, s.size());
  return Text(s.substr(s.size() - n));
}

Text Mid(TextView s, std::size_t start1, std::size_t n) {
  // start1 is 1-based. A start of 0 or past the end gives empty, and substr clamps n to the
  // characters left.
  if (start1 == 0 || start1 > s.size()) return {};
  return Text(s.substr(start1 - 1, n));
}

std::size_t InStr(TextView s, TextView needle, std::size_t start1) {
  // A start of size+1 is allowed, so an empty needle there returns size+1. A hit at index 2
  // returns 3, and no match returns 0.
  if (start1 == 0 || start1 > s.size() + 1) return 0;
  auto pos = s.find(needle, start1 - 1);
  return pos == TextView::npos ? 0 : pos + 1;
}

// Only ASCII letters change case; every other character passes through unchanged.
static char16_t UpperAscii(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c; }
static char16_t LowerAscii(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

Text UCase(TextView s) {
  Text out(s);
  std::transform(out.begin(), out.end(), out.begin(), UpperAscii);
  return out;
}

Text LCase(TextView s) {
  Text out(s);
  std::transform(out.begin(), out.end(), out.begin(), LowerAscii);
  return out;
}

Text LTrim(TextView s) {
  // Only spaces are trimmed; tabs and other blanks stay.
  auto b = s.find_first_not_of(u' ');
  return b == TextView::npos ? Text() : Text(s.substr(b));
}

Text RTrim(TextView s) {
  auto e = s.find_last_not_of(u' ');
  return e == TextView::npos ? Text() : Text(s.substr(0, e + 1));
}

Text Trim(TextView s) { return LTrim(RTrim(s)); }

bool IsBlank(TextView s) {
  // An empty string counts as blank, because all_of holds over no characters.
  return std::all_of(s.begin(), s.end(), [](char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0x3000 || c == 0x00A0 || c == 11;
  });
}

bool IsSavable(TextView s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char16_t c = s[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
      ++i;  // a pair: one character
    } else if ((c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || (c >= 0xD800 && c < 0xE000) || c >= 0xFFFE) {
      return false;
    }
  }
  return true;
}

bool EqualsNoCase(TextView a, TextView b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  return true;
}

Text Chr(char16_t c) { return Text(1, c); }

Text Num(long long n) {
  // 24 chars hold any long long, which needs at most 20 including its sign.
  char digits[24];
  const char* end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  return Text(static_cast<const char*>(digits), end);  // ASCII digits widen one to one
}

bool ParseInt(TextView s, long long& out) {
  // At most 18 characters keeps v below 10^18, well inside long long, so no overflow check is
  // needed. A lone minus, a plus sign or any non-digit fails and leaves out unchanged.
  if (s.empty() || s.size() > 18) return false;
  long long v = 0;
  std::size_t i = 0;
  bool neg = false;
  if (s[0] == u'-') {
    neg = true;
    i = 1;
    if (s.size() == 1) return false;
  }
  for (; i < s.size(); ++i) {
    if (s[i] < u'0' || s[i] > u'9') return false;
    v = v * 10 + (s[i] - u'0');
  }
  out = neg ? -v : v;
  return true;
}

}  // namespace word
