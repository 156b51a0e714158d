#include "word/model/invariants.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace word::model {
namespace {

[[noreturn]] void Broken(const Story& s, const char* what, std::size_t at) {
  std::fprintf(stderr, "document model invariant broken in a story of type %d at %zu: %s\n", s.type, at, what);
  std::abort();
}

char16_t MarkOf(ParaEnd kind) {
  switch (kind) {
    case ParaEnd::SectionBreak: return kBreakChar;
    case ParaEnd::Cell:
    case ParaEnd::RowEnd: return kCellMark;
    case ParaEnd::Paragraph: break;
  }
  return kParagraphMark;
}

}  // namespace

void CheckInvariants(const Story& s, int start, int end) {
  const std::size_t size = s.text.size();
  if (s.fmt.size() != size) Broken(s, "fmt does not have one entry per code unit", s.fmt.size());
  if (s.paras.empty() || size == 0) Broken(s, "a story without its final paragraph", 0);
  if (static_cast<std::size_t>(s.paras.back().end) != size) Broken(s, "the last paragraph does not end the story", size);
  if (s.text.back() != kParagraphMark) Broken(s, "the last character is not a paragraph mark", size - 1);

  std::size_t first = 0, last = s.paras.size() - 1;
  if (end >= 0) {
    auto at = [&s](int pos) {
      auto it = std::upper_bound(s.paras.begin(), s.paras.end(), pos,
                                 [](int p, const ParaData& para) { return p < para.end; });
      return static_cast<std::size_t>(std::min(it - s.paras.begin(), static_cast<std::ptrdiff_t>(s.paras.size() - 1)));
    };
    first = at(start);
    last = at(end);
    if (first > 0) --first;
    if (last + 1 < s.paras.size()) ++last;
  }
  for (std::size_t i = first; i <= last; ++i) {
    const ParaData& p = s.paras[i];
    const int previous = i == 0 ? 0 : s.paras[i - 1].end;
    if (p.end <= previous || static_cast<std::size_t>(p.end) > size) Broken(s, "paragraphs out of order", i);
    if (s.text[static_cast<std::size_t>(p.end) - 1] != MarkOf(p.kind)) {
      Broken(s, "a paragraph does not end with its mark", static_cast<std::size_t>(p.end) - 1);
    }
  }
}

}  // namespace word::model
