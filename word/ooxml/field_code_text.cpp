#include "word/ooxml/field_code_text.h"

#include <vector>

#include "word/model/model_data.h"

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
  std::vector<bool> inResult;  // of each nested field open
  std::size_t from = 0;
  auto stretch = [&](std::size_t to) {
    if (!inResult.empty() && inResult.back()) {
      out.append(code, from, to - from);
    } else {
      AppendSpaced(out, code, from, to);
    }
  };
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char16_t c = code[i];
    const bool mark = c == model::kFieldBegin || (c == model::kFieldSeparator && !inResult.empty() && !inResult.back()) ||
                      (c == model::kFieldEnd && !inResult.empty());
    if (!mark) continue;
    stretch(i);
    out += c;
    from = i + 1;
    if (c == model::kFieldBegin) {
      inResult.push_back(false);
    } else if (c == model::kFieldSeparator) {
      inResult.back() = true;
    } else {
      inResult.pop_back();
    }
  }
  stretch(code.size());
  return out;
}

}  // namespace word::ooxml
