#include "word/ooxml/xml_chars.h"

namespace word::ooxml {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string KeepXmlChars(std::string xml) {
  std::string out;
  out.reserve(xml.size());
  std::size_t i = 0;
  while (i < xml.size()) {
    // "&#DD;": pugixml's form for a control character (always two digits).
    if (xml[i] == '&' && i + 4 < xml.size() && xml[i + 1] == '#' && IsDigit(xml[i + 2]) &&
        IsDigit(xml[i + 3]) && xml[i + 4] == ';') {
      const int code = (xml[i + 2] - '0') * 10 + (xml[i + 3] - '0');
      if (code == 9 || code == 10 || code == 13) out.append(xml, i, 5);
      i += 5;
      continue;
    }
    // U+FFFE and U+FFFF (EF BF BE, EF BF BF) are no characters.
    if (static_cast<unsigned char>(xml[i]) == 0xEF && i + 2 < xml.size() &&
        static_cast<unsigned char>(xml[i + 1]) == 0xBF &&
        (static_cast<unsigned char>(xml[i + 2]) == 0xBE || static_cast<unsigned char>(xml[i + 2]) == 0xBF)) {
      out += "\xEF\xBF\xBD";
      i += 3;
      continue;
    }
    out += xml[i++];
  }
  return out;
}

}  // namespace word::ooxml
