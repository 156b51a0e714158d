/*
 * Serialises XML by appending straight to a caller's string, with no tree in between. Open writes
 * "<name" and leaves the start tag pending so Attr calls can extend it; the next Open, Text or Raw
 * ends the tag with '>', and Close either turns it into "/>" or writes the end tag from the stack
 * of open names. Escaping goes through AppendEscaped for UTF-8 and AppendEscapedText for UTF-16,
 * both driven by 256-entry tables of bytes that need a closer look. After each Close, the bytes
 * written may be handed to a drain callback once they reach a set size.
 */
#include "word/ooxml/xml_writer.h"

#include <array>
#include <cassert>

namespace word::ooxml {
namespace {

// What a byte needs: 0 nothing, 1 a look (markup, control, a possible U+FFFE/F).
constexpr std::array<std::uint8_t, 256> SpecialBytes(bool attribute) {
  // Indexed by byte value: a 1 sends the byte to the switch in AppendEscaped, and a 0 lets it be
  // copied as part of a plain run.
  std::array<std::uint8_t, 256> t{};
  for (int c = 0; c < 0x20; ++c) t[static_cast<std::size_t>(c)] = 1;
  // In character data, tab, line feed and carriage return pass as they are; in an attribute they
  // stay marked and are written as character references, since XML attribute-value normalisation
  // turns literal ones into spaces.
  if (!attribute) t['\t'] = t['\n'] = t['\r'] = 0;
  t['&'] = t['<'] = 1;
  // Character data escapes '>', and an attribute escapes the double quote that delimits it; the
  // other of the two passes unescaped.
  t[attribute ? '"' : '>'] = 1;
  // 0xEF leads the UTF-8 forms of U+FFFE and U+FFFF but of many other characters too, so it only
  // marks a candidate that the switch checks.
  t[0xEF] = 1;
  return t;
}
constexpr auto kTextSpecial = SpecialBytes(false);
constexpr auto kAttrSpecial = SpecialBytes(true);

}  // namespace

void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
  const auto& special = attribute ? kAttrSpecial : kTextSpecial;
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    std::size_t plain = i;
    while (plain < n && !special[static_cast<unsigned char>(text[plain])]) ++plain;
    out.append(text.data() + i, plain - i);
    if (plain == n) break;
    i = plain;
    const char c = text[i];
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\t': out += "&#09;"; break;
      case '\n': out += "&#10;"; break;
      case '\r': out += "&#13;"; break;
      default:
        if (static_cast<unsigned char>(c) == 0xEF) {
          // U+FFFE and U+FFFF (EF BF BE, EF BF BF) are no characters.
          if (i + 2 < n && static_cast<unsigned char>(text[i + 1]) == 0xBF &&
              (static_cast<unsigned char>(text[i + 2]) & 0xFE) == 0xBE) {
            out += "\xEF\xBF\xBD";
            i += 3;
          } else {
            // Any other character starting with 0xEF is kept; its continuation bytes are not
            // marked and go out with the next plain run.
            out += c;
            ++i;
          }
          continue;
        }
        break;  // any other control character is left out
    }
    // Steps past the byte just handled; for a dropped control byte nothing was written.
    ++i;
  }
}

void AppendEscapedText(std::string& out, std::u16string_view text) {
  // At most five bytes a code unit ("&amp;"; a surrogate pair makes four of two).
  const std::size_t had = out.size();
  // Grows the string once to the worst case, writes through a raw pointer, then trims to what was
  // used; e.g. u"a&" makes room for 10 bytes and keeps 6.
  out.resize(had + 5 * text.size());
  char* o = out.data() + had;
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    char32_t cp = text[i];
    if (cp < 0x80) {
      // Tab, line feed and carriage return are unmarked in the text table, so they are copied
      // literally; 0xEF cannot occur below 0x80.
      if (!kTextSpecial[cp]) {
        *o++ = static_cast<char>(cp);
        continue;
      }
      const char* escaped = cp == '&' ? "&amp;" : cp == '<' ? "&lt;" : cp == '>' ? "&gt;" : "";
      while (*escaped) *o++ = *escaped++;  // any other control character is left out
      continue;
    }
    if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
      // E.g. D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, written as four bytes.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if ((cp >= 0xD800 && cp < 0xE000) || cp >= 0xFFFE) {
      cp = 0xFFFD;  // no character
    }
    // Code points here are at least 0x80, so two bytes is the shortest form; e.g. U+00E9 gives C3
    // A9.
    if (cp < 0x800) {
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
  // The string is not resized between the first resize and here, so o - out.data() is the length
  // actually written.
  out.resize(static_cast<std::size_t>(o - out.data()));
}

XmlWriter& XmlWriter::Declaration() {
  out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
  return *this;
}

XmlWriter& XmlWriter::Open(std::string_view name) {
  // Ends the parent's pending start tag, so the new element becomes part of its content.
  EndStartTag();
  out_ += '<';
  out_ += name;
  open_.push_back(name);
  pending_ = true;
  return *this;
}

XmlWriter& XmlWriter::Attr(std::string_view name, std::string_view value) {
  // Attributes belong only between Open and the first content or child, while the start tag is
  // still open.
  assert(pending_);
  out_ += ' ';
  out_ += name;
  out_ += "=\"";
  AppendEscaped(out_, value, /*attribute=*/true);
  out_ += '"';
  return *this;
}

XmlWriter& XmlWriter::Attr(std::string_view name, long long value) {
  char digits[24];
  int n = 0;
  const bool negative = value < 0;
  // Negating in unsigned arithmetic gives the magnitude even for the most negative value, which
  // has no positive long long.
  unsigned long long u = negative ? 0ull - static_cast<unsigned long long>(value)
                                  : static_cast<unsigned long long>(value);
  // Digits come out least significant first and are written back in reverse; e.g. -205 fills
  // '5','0','2','-' and writes "-205".
  do {
    digits[n++] = static_cast<char>('0' + u % 10);
    u /= 10;
  } while (u);
  if (negative) digits[n++] = '-';
  out_ += ' ';
  out_ += name;
  out_ += "=\"";
  while (n) out_ += digits[--n];
  out_ += '"';
  return *this;
}

XmlWriter& XmlWriter::Text(std::string_view text) {
  EndStartTag();
  AppendEscaped(out_, text, /*attribute=*/false);
  return *this;
}

XmlWriter& XmlWriter::Text(std::u16string_view text) {
  EndStartTag();
  AppendEscapedText(out_, text);
  return *this;
}

XmlWriter& XmlWriter::Raw(std::string_view xml) {
  EndStartTag();
  out_ += xml;
  return *this;
}

XmlWriter& XmlWriter::Close() {
  assert(!open_.empty());
  // Nothing has been written since Open, so the element ends as "<name/>".
  if (pending_) {
    out_ += "/>";
    pending_ = false;
  } else {
    out_ += "</";
    out_ += open_.back();
    out_ += '>';
  }
  open_.pop_back();
  // Checked only after an end tag, so each chunk handed over ends at '>'; drain_ gets out_ itself,
  // and once the size is reached it is called on every later Close until it empties out_.
  if (drain_ && out_.size() >= drainBytes_) drain_(out_);
  return *this;
}

}  // namespace word::ooxml
