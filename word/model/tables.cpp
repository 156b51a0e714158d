/*
 * Exposes a document's tables through small handles (Cell, Cells, Row, Rows, Table, Tables) that
 * hold only the document, a table id and 1-based indices, and look up the shared TableData and the
 * main story's paragraphs on every call, so a handle raises kMemberMissing once its table, row or
 * cell is gone. A table's text is found by walking the paragraphs tagged with its id, starting
 * from a cached first-paragraph hint. Changes to text go through the document's Editor and end
 * with Touch and a named Record. Changes to width or alignment set every cell or row named in the
 * call first, then re-place the rows once with PlaceRowsOnGrid.
 */
#include "word/model/tables.h"

#include <algorithm>

#include "word/model/application.h"
#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/error.h"
#include "word/model/format_targets.h"
#include "word/model/invariants.h"
#include "word/model/merged_cells.h"
#include "word/model/model_data.h"
#include "word/model/table_grid.h"

namespace word {

using model::Editor;
using model::ParaEnd;

namespace {

model::TableData& Data(word::Document* doc, int id) {
  auto& t = doc->Data().tables;
  auto it = t.find(id);
  if (it == t.end()) Raise(err::kMemberMissing);
  return it->second;
}

model::Story& Main(word::Document* doc) { return doc->Data().main; }

// The index of table id's first paragraph (-1 when it has none). A table's
// paragraphs stand together: where the first stood last time is checked
// before the story is searched.
int FirstParagraph(word::Document* doc, int id) {
  const model::Story& s = Main(doc);  // read only: marks no paragraph changed
  auto& tables = doc->Data().tables;
  auto t = tables.find(id);
  const int count = s.ParaCount();
  if (t != tables.end()) {
    const int h = t->second.firstParaHint;
    // The hint counts only while it is still the table's first paragraph: it must hold the table's
    // id, and the paragraph before it must not. Once an edit above the table leaves the hint
    // stale, the search below runs and stores the fresh index.
    if (h < count && s.Para(h).tableId == id && (h == 0 || s.Para(h - 1).tableId != id)) return h;
  }
  for (int k = 0; k < count; ++k)
    if (s.Para(k).tableId == id) {
      if (t != tables.end()) t->second.firstParaHint = k;
      return k;
    }
  return -1;
}

// Paragraph index span [a, b] of the paragraphs of table id that match.
template <class Pred>
std::pair<int, int> Span(word::Document* doc, int id, Pred pred) {
  const model::Story& s = Main(doc);
  int a = -1, b = -1;
  const int first = FirstParagraph(doc, id);
  // The walk stops at the first paragraph past the table, because a table's paragraphs stand
  // together. When the table has no first paragraph, the loop does not run and the raise below
  // follows.
  for (int k = std::max(first, 0); first >= 0 && k < s.ParaCount() && s.Para(k).tableId == id; ++k)
    if (pred(s.Para(k))) {
      if (a < 0) a = k;
      b = k;
    }
  if (a < 0) Raise(err::kMemberMissing);
  return {a, b};
}

word::Range SpanRange(word::Document* doc, std::pair<int, int> span) {
  auto& s = Main(doc);
  return word::Range(doc, &s, Editor::ParaStart(s, span.first), s.ParaEnd(span.second));
}

word::BorderData DefaultBorder(word::Document* doc) {
  return doc->App().Shell().DefaultBorder();
}

model::CellData& CellOf(word::Document* doc, int t, int r, int c) {
  auto& d = Data(doc, t);
  if (r < 1 || r > static_cast<int>(d.cells.size())) Raise(err::kMemberMissing);
  auto& row = d.cells[static_cast<std::size_t>(r) - 1];
  if (c < 1 || c > static_cast<int>(row.size())) Raise(err::kMemberMissing);
  return row[static_cast<std::size_t>(c) - 1];
}

class TableBorders : public model::BordersTarget {
 public:
  TableBorders(word::Document* doc, int t) : doc_(doc), t_(t) {}
  // Border indices are negative: -1 to -6 map to slots 0 to 5 of the table's borders through
  // -index-1.
  BorderData Get(int index) const override { return Data(doc_, t_).borders[static_cast<std::size_t>(-index - 1)]; }
  void Set(int index, const BorderData& b) override {
    auto& d = Data(doc_, t_);
    d.borders[static_cast<std::size_t>(-index - 1)] = b;
    // The outside borders are the outer cells' borders as well.
    for (std::size_t r = 0; r < d.cells.size(); ++r)
      for (std::size_t c = 0; c < d.cells[r].size(); ++c) {
        auto& cb = d.cells[r][c].borders;
        // Cell sides are slot 0 top, 1 left, 2 bottom and 3 right. Indices -1 to -4 set the outer
        // edge of the first row, first column, last row or last column. -5 sets the edges between
        // rows (the tops of later rows and the bottoms of earlier ones), and -6 does the same
        // between columns.
        if ((index == -1 && r == 0) || (index == -5 && r > 0)) cb[0] = b;
        if ((index == -3 && r + 1 == d.cells.size()) || (index == -5 && r + 1 < d.cells.size())) cb[2] = b;
        if ((index == -2 && c == 0) || (index == -6 && c > 0)) cb[1] = b;
        if ((index == -4 && c + 1 == d.cells[r].size()) || (index == -6 && c + 1 < d.cells[r].size())) cb[3] = b;
      }
  }
  // Table borders keep no distance or shadow here: reads give 0 and writes do nothing.
  float Distance(int) const override { return 0; }
  void SetDistance(int, float) override {}
  int Shadow() const override { return 0; }
  void SetShadow(int) override {}

 private:
  word::Document* doc_;
  int t_;
};

}  // namespace

// --- Cell ---

word::Range Cell::Range() const {
  return SpanRange(doc_, Span(doc_, table_, [&](const model::ParaData& p) { return p.row == row_ && p.col == col_; }));
}
void Cell::Select() const { Range().Select(); }
float Cell::Width() const { return CellOf(doc_, table_, row_, col_).width; }
void Cell::SetWidth(float v) {
  // PlaceRowsOnGrid derives gridBefore, gridAfter and each cell's merged count afresh from the new
  // width.
  CellOf(doc_, table_, row_, col_).width = v;
  model::PlaceRowsOnGrid(Data(doc_, table_));
}
int Cell::HeightRule() const { return Row(doc_, table_, row_).HeightRule(); }
void Cell::SetHeightRule(int v) { Row(doc_, table_, row_).SetHeightRule(v); }
float Cell::Height() const { return Row(doc_, table_, row_).Height(); }
void Cell::SetHeight(float v) { Row(doc_, table_, row_).SetHeight(v); }
word::Borders Cell::Borders() const {
  // The cell is looked up now so a missing cell raises at once. The lambda copies the ids rather
  // than a reference and finds the cell again on each access.
  CellOf(doc_, table_, row_, col_);
  auto* doc = doc_;
  int t = table_, r = row_, c = col_;
  return word::Borders(
      model::SideBorders([=]() -> std::array<BorderData, 4>& { return CellOf(doc, t, r, c).borders; }));
}
void Cell::Delete() { Raise(err::kNotImplemented); }

// --- Cells ---

Cell Cells::Item(int index) const {
  if (index < 1 || index > Count()) Raise(err::kMemberMissing);
  return Cell(doc_, table_, row_, first_ + index - 1);
}

void Cells::SetWidth(float v) {
  // Every cell in the span is set before the grid is placed once.
  for (int c = first_; c <= last_; ++c) CellOf(doc_, table_, row_, c).width = v;
  model::PlaceRowsOnGrid(Data(doc_, table_));
}

void Cells::Merge() {
  // A single cell or an empty span leaves nothing to merge.
  if (last_ <= first_) return;
  auto& d = Data(doc_, table_);
  auto& s = Main(doc_);
  auto& ed = doc_->Editor();
  auto& row = d.cells.at(static_cast<std::size_t>(row_) - 1);
  if (first_ < 1 || last_ > static_cast<int>(row.size())) Raise(err::kMemberMissing);
  // Any cell that is merged vertically raises before anything has changed.
  for (int c = first_; c <= last_; ++c)
    if (row[static_cast<std::size_t>(c) - 1].vMerge != model::VMerge::None) model::RaiseMergedDown();
  // One cell spanning the grid columns of those it takes in; the table's own
  // borders stand on its outer sides.
  auto& merged = row[static_cast<std::size_t>(first_) - 1];
  // Each cell taken in adds its own grid column plus the columns it already spans. Merging cells
  // with merged counts 0, 1 and 0 gives the first 0 + 2 + 1 = 3, so it spans four grid columns.
  for (int c = first_ + 1; c <= last_; ++c) {
    const auto& cell = row[static_cast<std::size_t>(c) - 1];
    merged.width += cell.width;
    merged.merged += 1 + cell.merged;
  }
  // The right side comes from the last cell. Where the span reaches either end of the row, the
  // table's own left or right border wins.
  merged.borders[3] = row[static_cast<std::size_t>(last_) - 1].borders[3];
  if (first_ == 1) merged.borders[1] = d.borders[1];
  if (last_ == static_cast<int>(row.size())) merged.borders[3] = d.borders[3];
  // This erases 0-based indices first_ through last_-1, which are cells first_+1 through last_
  // counted from 1. The first cell stays and becomes the merged cell.
  row.erase(row.begin() + first_, row.begin() + last_);
  // The marks of all but the last cell become paragraph marks of the one cell;
  // which cells held text is noted on the way.
  std::vector<int> marks;
  std::vector<bool> empty;
  const int gone = last_ - first_;
  int cellStart = -1;  // where the cell being walked starts
  for (int k = std::max(FirstParagraph(doc_, table_), 0); k < s.ParaCount() && s.Para(k).tableId == table_; ++k) {
    auto& p = s.Para(k);
    // A cell starts at the first paragraph after the previous cell's mark or row end.
    if (cellStart < 0) cellStart = s.ParaStart(k);
    const bool endsCell = p.kind != ParaEnd::Paragraph;  // a cell's mark or a row's end
    if (p.row == row_ && p.kind != ParaEnd::RowEnd) {
      if (p.col > last_) {
        // Cells to the right of the span close up by the number of cells erased.
        p.col -= gone;
      } else if (p.col >= first_) {
        if (p.kind == ParaEnd::Cell) {
          marks.push_back(s.ParaEnd(k) - 1);
          // A cell holding no text has its mark at its very start.
          empty.push_back(marks.back() == cellStart);
          // Every mark except the last turns into a paragraph mark, so the text of all the cells
          // becomes paragraphs of the first cell. The last mark stays an end-of-cell mark.
          if (p.col < last_) {
            p.kind = ParaEnd::Paragraph;
            s.SetChar(marks.back(), model::kParagraphMark);
          }
        }
        p.col = first_;
      }
    }
    if (endsCell) cellStart = -1;
  }
  // Empty cells leave no empty lines behind: their marks go, and when the
  // last cell is empty, the last text ends the cell.
  if (marks.empty()) Raise(err::kMemberMissing);
  const std::size_t cells = marks.size();
  const bool anyText = std::find(empty.begin(), empty.end(), false) != empty.end();
  // The loop runs c from cells-2 down to 0 and leaves out the last mark. Deleting from the back
  // keeps the earlier positions stored in marks valid.
  for (std::size_t c = cells - 1; c-- > 0;)
    if (empty[c]) ed.Delete(s, marks[c], marks[c] + 1);
  // Example: merging "A" with an empty cell leaves "A", a paragraph mark, then the cell mark. The
  // span is searched again because the deletes moved text, and the paragraph mark before the cell
  // mark is removed so that "A" ends the cell.
  if (anyText && empty.back()) {
    const int k = Span(doc_, table_, [&](const model::ParaData& p) { return p.row == row_ && p.col == first_; }).second;
    const int mark = s.ParaEnd(k) - 1;
    if (mark > 0 && s.CharAt(mark - 1) == model::kParagraphMark) ed.Delete(s, mark - 1, mark);
  }
  ed.Touch();
  ed.Record(u"Merge cells");
  // With invariant checks built in, the whole story is checked together with the table data.
  if constexpr (model::kCheckInvariants) model::CheckInvariants(s, 0, -1, &doc_->Data());
}

// --- Row ---

word::Range Row::Range() const {
  return SpanRange(doc_, Span(doc_, table_, [&](const model::ParaData& p) { return p.row == index_; }));
}

word::Cells Row::Cells() const {
  // The .at call throws on a row index outside the table instead of reading past the end.
  return word::Cells(doc_, table_, index_, 1, static_cast<int>(Data(doc_, table_).cells.at(static_cast<std::size_t>(index_) - 1).size()));
}

static model::RowData& RowOf(word::Document* doc, int t, int r) {
  auto& d = Data(doc, t);
  // The bounds come from the row settings (rows), not from the cells.
  if (r < 1 || r > static_cast<int>(d.rows.size())) Raise(err::kMemberMissing);
  return d.rows[static_cast<std::size_t>(r) - 1];
}

int Row::Alignment() const { return RowOf(doc_, table_, index_).alignment; }
void Row::SetAlignment(int v) {
  RowOf(doc_, table_, index_).alignment = v;
  model::PlaceRowsOnGrid(Data(doc_, table_));
}
int Row::HeightRule() const { return RowOf(doc_, table_, index_).heightRule; }
void Row::SetHeightRule(int v) { RowOf(doc_, table_, index_).heightRule = v; }
float Row::Height() const { return RowOf(doc_, table_, index_).height; }
void Row::SetHeight(float v) {
  auto& r = RowOf(doc_, table_, index_);
  r.height = v;
  // Setting a height while the rule is 0 switches the rule to 1; a rule that is already set is
  // kept.
  if (r.heightRule == 0) r.heightRule = 1;
}
void Row::Select() const { Range().Select(); }

void Row::Delete() {
  // This runs first so a missing row raises kMemberMissing before the paragraphs are searched.
  RowOf(doc_, table_, index_);
  word::Range r = Range();
  doc_->Editor().Delete(Main(doc_), r.Start(), r.End());
}

// --- Rows ---

Rows::Rows(word::Document* doc, int table, int first, int last) : doc_(doc), table_(table), first_(first), last_(last) {
  // A last of -1 (the default) means up to the table's last row. Table 0 leaves last_ as it is,
  // and Count then raises.
  if (table_ && last_ < 0) last_ = static_cast<int>(Data(doc_, table_).rows.size());
}

int Rows::Count() const {
  if (!table_) Raise(err::kNotInTable);
  return last_ - first_ + 1;
}

Row Rows::Item(int index) const {
  if (index < 1 || index > Count()) Raise(err::kMemberMissing);
  return Row(doc_, table_, first_ + index - 1);
}

void Rows::SetAlignment(int v) {
  for (int i = 1; i <= Count(); ++i) RowOf(doc_, table_, first_ + i - 1).alignment = v;
  model::PlaceRowsOnGrid(Data(doc_, table_));
}
void Rows::SetHeightRule(int v) {
  for (int i = 1; i <= Count(); ++i) Item(i).SetHeightRule(v);
}
void Rows::SetHeight(float v) {
  for (int i = 1; i <= Count(); ++i) Item(i).SetHeight(v);
}
void Rows::Delete() {
  // One edit for all of them: each row found alone would walk the table, and
  // a refusal (a merge's first cell holding text) leaves every row in place.
  const word::Range first = Item(1).Range(), last = Item(Count()).Range();
  doc_->Editor().Delete(Main(doc_), first.Start(), last.End());
}

// --- Table ---

word::Range Table::Range() const {
  // Every paragraph of the table matches, so the range runs from its first cell to its last row
  // end.
  return SpanRange(doc_, Span(doc_, id_, [](const model::ParaData&) { return true; }));
}

int Table::ColumnCount() const {
  // This counts cells, not grid columns: a row holding one cell that spans three columns counts as
  // one.
  std::size_t n = 0;
  for (auto& r : Data(doc_, id_).cells) n = std::max(n, r.size());
  return static_cast<int>(n);
}

word::Cell Table::Cell(int row, int col) const {
  auto& d = Data(doc_, id_);
  if (row < 1 || row > static_cast<int>(d.cells.size()) || col < 1 ||
      col > static_cast<int>(d.cells[static_cast<std::size_t>(row) - 1].size()))
    Raise(err::kMemberMissing);
  return word::Cell(doc_, id_, row, col);
}

word::Borders Table::Borders() const {
  Data(doc_, id_);
  return word::Borders(std::make_shared<TableBorders>(doc_, id_));
}

void Table::Select() const { Range().Select(); }

void Table::Delete() {
  auto r = Range();
  doc_->Editor().Delete(Main(doc_), r.Start(), r.End());
}

// --- Tables ---

static std::vector<int> TableIds(word::Document* doc, const std::shared_ptr<model::Anchor>& scope) {
  // Ids come out in paragraph order, with each run of one table's paragraphs giving its id once.
  // Paragraphs outside any table have id 0 and are skipped.
  std::vector<int> ids;
  auto& s = doc->Data().main;
  // A scope in another story touches no table of the main story.
  if (scope && scope->story != &s) return ids;
  int a = 0, b = s.ParaCount() - 1;
  // With a scope, only the paragraphs it spans count, so a table it touches only in part is still
  // listed.
  if (scope) std::tie(a, b) = Editor::ParaSpan(s, scope->Start(), scope->End());
  for (int k = a; k <= b; ++k) {
    int id = s.Para(k).tableId;
    if (id && (ids.empty() || ids.back() != id)) ids.push_back(id);
  }
  return ids;
}

int Tables::Count() const { return static_cast<int>(TableIds(doc_, scope_).size()); }

Table Tables::Item(int index) const {
  auto ids = TableIds(doc_, scope_);
  if (index < 1 || index > static_cast<int>(ids.size())) Raise(err::kMemberMissing);
  return Table(doc_, ids[static_cast<std::size_t>(index) - 1]);
}

Table Tables::Add(const word::Range& range, int rows, int columns) {
  if (rows < 1 || columns < 1 || rows > kMaxTableRows || columns > kMaxTableColumns) Raise(err::kValueOutOfRange);
  auto& s = Main(doc_);
  if (&range.Parent() != doc_) Raise(err::kInvalidArgument);
  if (&range.StoryRef() != &s) RaiseWrongStory();
  auto& ed = doc_->Editor();
  int p = range.Start();
  // Any text in the range is deleted first, so the table goes in at a collapsed point.
  if (range.End() > p) ed.Delete(s, p, range.End());
  int k = Editor::ParaIndexAt(s, p);
  if (s.Para(k).tableId) Raise(err::kNotImplemented);  // no nested tables
  // A point inside a paragraph splits that paragraph, and the table starts at the new paragraph
  // after the inserted mark.
  if (p > Editor::ParaStart(s, k)) {
    ed.Insert(s, p, word::Text(1, model::kParagraphMark), ed.InsertionFormat(s, p));
    ++p;
    ++k;
  }
  auto& data = doc_->Data();
  const auto& ps = data.sections[static_cast<std::size_t>(ed.SectionIndexAt(p))]->pageSetup;
  // This is the section's text width: a 612-point page with 72-point margins gives 468.
  float tableWidth = ps.pageWidth - ps.leftMargin - ps.rightMargin;
  int id = 0, firstRow = 1;
  if (k > 0 && s.Para(k - 1).kind == ParaEnd::RowEnd) {
    // Rows joined to a table stand on its grid as a reader draws it, as wide
    // as its widest row.
    id = s.Para(k - 1).tableId;
    model::TableData& joined = data.tables[id];
    firstRow = static_cast<int>(joined.rows.size()) + 1;
    // The joined table's cells first get the widths a reader draws them at; its widest row then
    // sets the width the new cells share.
    model::GiveCellsTheirDrawnWidths(joined, tableWidth);
    if (const float widest = model::WidestRow(joined); widest >= 1) tableWidth = widest;
  } else {
    id = data.nextId++;
    model::TableData t;
    t.borders.fill(DefaultBorder(doc_));
    data.tables[id] = t;
  }
  // Each row needs one mark per cell plus one row end: 2 rows of 3 columns take 2 × 4 = 8 marks.
  word::Text marks(static_cast<std::size_t>(rows * (columns + 1)), model::kParagraphMark);
  ed.Insert(s, p, marks, ed.InsertionFormat(s, p));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c <= columns; ++c) {
      // Row r's marks start at k + r*(columns+1). The last mark of each row (c == columns) is the
      // row end, with col 0.
      const int at = k + r * (columns + 1) + c;
      auto& para = s.Para(at);
      para.kind = c < columns ? ParaEnd::Cell : ParaEnd::RowEnd;
      para.tableId = id;
      para.row = firstRow + r;
      para.col = c < columns ? c + 1 : 0;
      para.frameId = 0;
      // Every inserted mark becomes the end-of-cell character, including the row ends.
      s.SetChar(s.ParaEnd(at) - 1, model::kCellMark);
    }
  auto& t = data.tables[id];
  // Each new cell gets an equal share of the width: 468 points over 3 columns gives 156.
  const float width = tableWidth / static_cast<float>(columns);
  // Rows of another number of columns still fill the table's grid: the last
  // cell of the narrower rows spans the columns they lack.
  const int grid = t.cells.empty() ? columns : model::RowGridSpan(t, 0);
  for (auto& row : t.cells)
    if (columns > grid) row.back().merged += columns - grid;
  for (int r = 0; r < rows; ++r) {
    t.rows.push_back({});
    std::vector<model::CellData> cells(static_cast<std::size_t>(columns));
    for (auto& c : cells) {
      c.width = width;
      c.borders.fill(DefaultBorder(doc_));
    }
    // Example: joining 3 columns to a table whose grid is 4 gives the new rows' last cell merged
    // 1. Joining 5 columns instead adds 1 to the last cell of each old row.
    if (grid > columns) cells.back().merged = grid - columns;
    t.cells.push_back(cells);
  }
  ed.Touch();
  ed.Record(u"Table");
  // Only the span of inserted marks is checked, along with the table data.
  if constexpr (model::kCheckInvariants) model::CheckInvariants(s, p, p + static_cast<int>(marks.size()), &data);
  return Table(doc_, id);
}

}  // namespace word
