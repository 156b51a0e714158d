#include "word/ooxml/style_names.h"

#include "word/ooxml/builtin_style_names.h"
#include "word/ooxml/xml.h"

namespace word::ooxml {

Text StyleNameRead(std::string_view utf8) {
  Text name = FromUtf8(utf8);
  KeepSavableChars(name);
  return LocalStyleName(name);
}

Text StyleNames::Take(Text name) {
  if (!name.empty() && taken_.insert(name).second) return name;
  const Text base = name.empty() ? Text(u"样式") : name;
  if (name.empty() && taken_.insert(base).second) return base;
  // Each name's next number is kept, so that many styles of one name cost
  // one try each.
  int& next = next_.try_emplace(base, 2).first->second;
  for (;; ++next) {
    Text candidate = base + u" (" + Num(next) + u")";
    if (taken_.insert(candidate).second) {
      ++next;
      return candidate;
    }
  }
}

}  // namespace word::ooxml
