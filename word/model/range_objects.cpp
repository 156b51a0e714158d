// The collections a range reaches: fields, tables, rows and cells, frames,
// shapes and footnotes inside it.
#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/error.h"
#include "word/model/model_data.h"

namespace word {

// Each collection is given the document and this range's anchor.
word::Fields Range::Fields() const { return word::Fields(doc_, anchor_); }
word::Tables Range::Tables() const { return word::Tables(doc_, anchor_); }
word::Frames Range::Frames() const { return word::Frames(doc_, anchor_); }
word::ShapeRange Range::ShapeRange() const { return word::ShapeRange(doc_, anchor_); }
word::Footnotes Range::Footnotes() const { return word::Footnotes(doc_, anchor_); }

// If the span's first paragraph is outside a table, Rows(doc_, 0) is returned. Otherwise, rows run
// from that paragraph's row to the highest row reached in the same table, and paragraphs of other
// tables are ignored.
word::Rows Range::Rows() const {
  const auto& s = *anchor_->story;
  auto [a, b] = model::Editor::ParaSpan(s, anchor_->Start(), anchor_->End());
  const auto& first = s.Para(a);
  if (!first.tableId) return word::Rows(doc_, 0);
  int last = first.row;
  for (int k = a; k <= b; ++k) {
    const auto& p = s.Para(k);
    if (p.tableId == first.tableId) last = std::max(last, p.row);
  }
  return word::Rows(doc_, first.tableId, first.row, last);
}

// Only paragraphs in the first paragraph's table and row widen the column span, and column 0 is
// never counted. Both bounds are raised to at least 1, so a first paragraph at column 0 still
// yields cell 1.
word::Cells Range::Cells() const {
  const auto& s = *anchor_->story;
  auto [a, b] = model::Editor::ParaSpan(s, anchor_->Start(), anchor_->End());
  const auto& first = s.Para(a);
  if (!first.tableId) Raise(err::kNotInTable);
  int lastCol = first.col;
  for (int k = a; k <= b; ++k) {
    const auto& p = s.Para(k);
    if (p.tableId == first.tableId && p.row == first.row && p.col > 0) lastCol = std::max(lastCol, p.col);
  }
  return word::Cells(doc_, first.tableId, first.row, std::max(1, first.col), std::max(1, lastCol));
}

}  // namespace word
