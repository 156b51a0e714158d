#include "word/ooxml/field_code_text.h"

#include "word/model/field_codes.h"

namespace word::ooxml {

namespace {

// One stretch of code text between the marks of nested fields.
void AppendSpaced(Text& out, const Text& code, std::size_t from, std::size_t to) {
  bool quoted = false;
  for (std::size_t i = from; i < to; ++i) {
    const char16_t c = code[i];
    if (c == u'"') quoted = !quoted;
    const bool afterWord = i >= from + 1 && code[i - 1] != u' ' && code[i - 1] != u'"' &&
                           (i < from + 2 || code[i - 2] != u'\\');
    if (c == u'\\' && !quoted && afterWord) out += u' ';
    out += c;
  }
}

}  // namespace

Text SpacedFieldCode(const Text& code) {
  Text out;
  out.reserve(code.size() + 8);
  model::WalkNestedFields(
      code,
      [&](std::size_t from, std::size_t to, bool inResult) {
        if (inResult) {
          out.append(code, from, to - from);
        } else {
          AppendSpaced(out, code, from, to);
        }
      },
      [&](char16_t mark) { out += mark; });
  return out;
}

}  // namespace word::ooxml
