#include "word/ooxml/table_grid.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "word/ooxml/content_wrappers.h"
#include "word/ooxml/number_ranges.h"
#include "word/ooxml/xml.h"

namespace word::ooxml {
namespace {

// A span as the file says it: held within what a grid of a part's size can be.
constexpr NumberRange kWrittenSpan{1, 1L << 30};

long long WrittenSpanOf(pugi::xml_node tc) {
  return ParseLongIn(tc.child("w:tcPr").child("w:gridSpan").attribute("w:val").value(), 1, kWrittenSpan);
}

// The columns a row takes, those it skips before and after its cells
// included: its spans as the word processor reads them, or as written.
long long RowWidth(pugi::xml_node tr, bool written) {
  pugi::xml_node trPr = tr.child("w:trPr");
  long long width = ParseLongIn(trPr.child("w:gridBefore").attribute("w:val").value(), 0, range::kGridSkip) +
                    ParseLongIn(trPr.child("w:gridAfter").attribute("w:val").value(), 0, range::kGridSkip);
  ForEachThroughWrappers(tr, [&](pugi::xml_node tc) {
    if (Is(tc, "w:tc")) width += written ? WrittenSpanOf(tc) : SpanOf(tc);
  });
  return width;
}

}  // namespace

int SpanOf(pugi::xml_node tc) {
  return static_cast<int>(ParseLongIn(tc.child("w:tcPr").child("w:gridSpan").attribute("w:val").value(), 1, range::kGridSpan));
}

int TableGrid(pugi::xml_node tbl) {
  const auto gridColumns = tbl.child("w:tblGrid").children("w:gridCol");
  const long long columns = std::distance(gridColumns.begin(), gridColumns.end());
  long long widest = 1, widestWritten = 1;
  ForEachThroughWrappers(tbl, [&](pugi::xml_node tr) {
    if (!Is(tr, "w:tr")) return;
    widest = std::max(widest, RowWidth(tr, false));
    widestWritten = std::max(widestWritten, RowWidth(tr, true));
  });
  return static_cast<int>(std::max(widest, std::min(widestWritten, columns)));
}

RowSpans::RowSpans(pugi::xml_node tr, int grid) : slack_(std::max<long long>(0, grid - RowWidth(tr, false))) {}

int RowSpans::Next(pugi::xml_node tc) {
  const int span = SpanOf(tc);
  const long long wider = std::min(WrittenSpanOf(tc) - span, slack_);
  slack_ -= wider;
  return span + static_cast<int>(wider);
}

}  // namespace word::ooxml
