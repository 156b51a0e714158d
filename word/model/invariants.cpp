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
  const int size = s.Size();
  const int count = s.ParaCount();
  if (count == 0 || size == 0) Broken(s, "a story without its final paragraph", 0);
  if (s.ParaEnd(count - 1) != size) Broken(s, "the last paragraph does not end the story", static_cast<std::size_t>(size));
  if (s.CharAt(size - 1) != kParagraphMark) Broken(s, "the last character is not a paragraph mark", static_cast<std::size_t>(size - 1));

  int first = 0, last = count - 1;
  if (end >= 0) {
    first = std::max(0, s.ParaIndexAt(start) - 1);
    last = std::min(count - 1, s.ParaIndexAt(end) + 1);
  }
  for (int i = first; i <= last; ++i) {
    const int at = s.ParaEnd(i);
    if (at <= s.ParaStart(i) || at > size) Broken(s, "paragraphs out of order", static_cast<std::size_t>(i));
    if (s.CharAt(at - 1) != MarkOf(s.Para(i).kind))
      Broken(s, "a paragraph does not end with its mark", static_cast<std::size_t>(at - 1));
  }
}

}  // namespace word::model
