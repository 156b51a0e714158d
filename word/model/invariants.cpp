/*
 * Checks that a story's characters and paragraph records agree, and aborts with a message on the
 * first broken rule. CheckInvariants checks the story's final paragraph. It then checks that each
 * paragraph in the range ends with the mark its kind calls for and holds no cell mark before it.
 * CheckRow walks a table paragraph to its row's end and, given the document's data, compares the
 * row with its table record. Bookmarks anchored in the story are checked against its size, and
 * CheckAnchorOrder leaves the ordering test to the story's anchors.
 */
#include "word/model/invariants.h"

#include "word/model/anchor_registry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace word::model {
namespace {

// Prints the story's type, the position (a character offset, or a paragraph index for order
// faults) and the rule, then aborts.
[[noreturn]] void Broken(const Story& s, const char* what, std::size_t at) {
  std::fprintf(stderr, "document model invariant broken in a story of type %d at %zu: %s\n", s.type, at, what);
  std::abort();
}

// Section breaks end with kBreakChar, cells and row ends with kCellMark, and plain paragraphs with
// kParagraphMark.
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

namespace {

// The row that paragraph k ends or stands in: each has a cell, ends with a
// bare row mark, and its cells fill the table's grid.
void CheckRow(const Story& s, int k, const DocData* data) {
  const ParaData& p = s.Para(k);
  int last = k;
  while (last + 1 < s.ParaCount() && s.Para(last).kind != ParaEnd::RowEnd && s.Para(last + 1).tableId == p.tableId) ++last;
  const std::size_t at = static_cast<std::size_t>(s.ParaEnd(last) - 1);
  if (s.Para(last).kind != ParaEnd::RowEnd) Broken(s, "a table row without its end mark", at);
  if (s.ParaEnd(last) - s.ParaStart(last) != 1) Broken(s, "text in a row's end mark", at);
  int cells = 0;
  // Counts cells back to the previous row end or the table's start; Cell, Paragraph, Cell, RowEnd
  // gives two.
  for (int j = last - 1; j >= 0 && s.Para(j).tableId == p.tableId && s.Para(j).kind != ParaEnd::RowEnd; --j)
    if (s.Para(j).kind == ParaEnd::Cell) ++cells;
  if (cells == 0) Broken(s, "a table row without cells", at);
  if (!data) return;
  auto t = data->tables.find(p.tableId);
  if (t == data->tables.end()) Broken(s, "a table without its record", at);
  const auto& rows = t->second.cells;
  const int row = s.Para(last).row;
  // `row` is 1-based into the record's rows.
  if (row < 1 || row > static_cast<int>(rows.size())) Broken(s, "a table row without its record", at);
  const auto& cellsOf = rows[static_cast<std::size_t>(row) - 1];
  if (static_cast<int>(cellsOf.size()) != cells) Broken(s, "a row's cells differ from its record", at);
  if (RowGridSpan(t->second, static_cast<std::size_t>(row) - 1) != RowGridSpan(t->second, 0))
    Broken(s, "a row's cells do not fill the table's grid", at);
}

}  // namespace

void CheckInvariants(const Story& s, int start, int end, const DocData* data) {
  const int size = s.Size();
  const int count = s.ParaCount();
  if (count == 0 || size == 0) Broken(s, "a story without its final paragraph", 0);
  if (s.ParaEnd(count - 1) != size) Broken(s, "the last paragraph does not end the story", static_cast<std::size_t>(size));
  if (s.CharAt(size - 1) != kParagraphMark) Broken(s, "the last character is not a paragraph mark", static_cast<std::size_t>(size - 1));

  int first = 0, last = count - 1;
  if (end >= 0) {
    // Widens the range by one paragraph on each side: an edit spanning paragraphs 5 to 7 checks 4
    // through 8.
    first = std::max(0, s.ParaIndexAt(start) - 1);
    last = std::min(count - 1, s.ParaIndexAt(end) + 1);
  }
  for (int i = first; i <= last; ++i) {
    const int at = s.ParaEnd(i);
    if (at <= s.ParaStart(i) || at > size) Broken(s, "paragraphs out of order", static_cast<std::size_t>(i));
    if (s.CharAt(at - 1) != MarkOf(s.Para(i).kind))
      Broken(s, "a paragraph does not end with its mark", static_cast<std::size_t>(at - 1));
    for (int c = s.ParaStart(i); c < at - 1; ++c)
      if (s.CharAt(c) == kCellMark) Broken(s, "a cell mark inside a paragraph", static_cast<std::size_t>(c));
    // A row cut off by the range's last paragraph is still walked to its end mark.
    if (s.Para(i).tableId && (i == last || s.Para(i).kind == ParaEnd::RowEnd)) CheckRow(s, i, data);
  }
  if (!data) return;
  for (const BookmarkData& b : data->bookmarks) {
    const Anchor& a = *b.anchor;
    if (a.story == &s && (a.dead || a.Start() < 0 || a.Start() > a.End() || a.End() > size))
      Broken(s, "a bookmark's ends stand outside its story", static_cast<std::size_t>(std::max(0, a.Start())));
  }
}

void CheckAnchorOrder(const Story& s, const StoryAnchors* anchors, int from, int to) {
  if (anchors && !anchors->InOrderAround(from, to))
    Broken(s, "anchors out of order", static_cast<std::size_t>(std::max(0, from)));
}

}  // namespace word::model
