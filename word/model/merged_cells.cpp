#include "word/model/merged_cells.h"

#include <set>
#include <tuple>

#include "word/model/error.h"

namespace word::model {

namespace {

constexpr char16_t kMergedDown[] = u"此命令无效，因为所选单元格中有跨行合并的单元格。";
constexpr char16_t kMergedCellText[] = u"不能删除该行：跨行合并的单元格从这一行开始，删除它会删去合并单元格中的文字。";

using CellKey = std::tuple<int, int, int>;  // table, row, column (from 1)

// The cells of paragraphs [first, last] that begin a merge down and hold more
// than their marks: an empty paragraph among them holds nothing to lose.
std::set<CellKey> MergeFirstsWithText(const Story& s, const DocData& d, int first, int last) {
  std::set<CellKey> out;
  const TableData* t = nullptr;
  int tableId = 0;
  for (int k = first; k <= last; ++k) {
    const ParaData& p = s.Para(k);
    if (!p.tableId || p.kind == ParaEnd::RowEnd || s.ParaEnd(k) - s.ParaStart(k) <= 1) continue;
    if (p.tableId != tableId) {
      const auto found = d.tables.find(p.tableId);
      t = found == d.tables.end() ? nullptr : &found->second;
      tableId = p.tableId;
    }
    const auto r = static_cast<std::size_t>(p.row - 1), c = static_cast<std::size_t>(p.col - 1);
    if (t && p.row >= 1 && r < t->cells.size() && p.col >= 1 && c < t->cells[r].size() &&
        t->cells[r][c].vMerge == VMerge::Restart)
      out.emplace(p.tableId, p.row, p.col);
  }
  return out;
}

// The cell (row and column, from 0) that paragraph k holds, in its table.
struct CellAt {
  const TableData* table = nullptr;
  std::size_t row = 0, col = 0;
};
CellAt CellOfParagraph(const DocData& d, const Story& s, int k) {
  if (&s != &d.main || k < 0 || k >= s.ParaCount()) return {};
  const ParaData& p = s.Para(k);
  if (!p.tableId || p.kind == ParaEnd::RowEnd || p.row < 1 || p.col < 1) return {};
  const auto found = d.tables.find(p.tableId);
  if (found == d.tables.end()) return {};
  const TableData& t = found->second;
  const auto r = static_cast<std::size_t>(p.row - 1), c = static_cast<std::size_t>(p.col - 1);
  if (r >= t.cells.size() || c >= t.cells[r].size()) return {};
  return {&t, r, c};
}

// The same of the paragraph position p stands in, where that cell is one a
// merge down takes in; no cell elsewhere.
CellAt CellTakenInAt(const DocData& d, const Story& s, int p) {
  if (p < 0 || p >= s.Size()) return {};
  const CellAt at = CellOfParagraph(d, s, s.ParaIndexAt(p));
  return at.table && at.table->cells[at.row][at.col].vMerge == VMerge::Continue ? at : CellAt{};
}

}  // namespace

bool InCellTakenIn(const DocData& d, const Story& s, int p) { return CellTakenInAt(d, s, p).table != nullptr; }

int EndOfMergesFirstCell(const DocData& d, const Story& s, int p) {
  const CellAt at = CellTakenInAt(d, s, p);
  if (!at.table) return p;
  const int k = s.ParaIndexAt(p);
  const TableData& t = *at.table;
  int column = at.row < t.rows.size() ? t.rows[at.row].gridBefore : 0;
  for (std::size_t c = 0; c < at.col; ++c) column += 1 + t.cells[at.row][c].merged;
  // Up the column to the cell the merge begins with.
  for (std::size_t r = at.row; r-- > 0;) {
    const int c = CellAtColumn(t, r, column);
    if (c < 0) return p;
    const VMerge v = t.cells[r][static_cast<std::size_t>(c)].vMerge;
    if (v == VMerge::Continue) continue;
    if (v != VMerge::Restart) return p;
    const int tableId = s.Para(k).tableId, row = static_cast<int>(r) + 1, col = c + 1;
    for (int j = k - 1; j >= 0 && s.Para(j).tableId == tableId; --j) {
      const ParaData& q = s.Para(j);
      if (q.row == row && q.col == col && q.kind == ParaEnd::Cell) return s.ParaEnd(j) - 1;
    }
    return p;
  }
  return p;
}

void LeaveMergesOfRows(const Story& s, DocData& d, const std::vector<std::pair<int, int>>& goneRows, int firstPara,
                       int lastPara) {
  // The rows of a table that go stand together: behind each, the first row
  // of its table that stays, found in one walk from the last.
  const std::size_t n = goneRows.size();
  std::vector<int> staysBelow(n);
  for (std::size_t i = n; i-- > 0;) {
    const auto& [id, row] = goneRows[i];
    const bool nextGoes = i + 1 < n && goneRows[i + 1].first == id && goneRows[i + 1].second == row + 1;
    staysBelow[i] = nextGoes ? staysBelow[i + 1] : row + 1;
  }
  const std::set<CellKey> withText = MergeFirstsWithText(s, d, firstPara, lastPara);
  std::vector<CellData*> firsts;  // the cells that become the first of what is left
  for (std::size_t i = 0; i < n; ++i) {
    const auto& [id, row] = goneRows[i];
    auto found = d.tables.find(id);
    if (found == d.tables.end()) continue;
    TableData& t = found->second;
    const auto r = static_cast<std::size_t>(row - 1);
    if (row < 1 || r >= t.cells.size()) continue;
    const auto below = static_cast<std::size_t>(staysBelow[i] - 1);
    int column = r < t.rows.size() ? t.rows[r].gridBefore : 0;
    for (std::size_t c = 0; c < t.cells[r].size(); column += 1 + t.cells[r][c].merged, ++c) {
      if (t.cells[r][c].vMerge != VMerge::Restart) continue;
      const int under = CellAtColumn(t, below, column);
      if (under < 0 || t.cells[below][static_cast<std::size_t>(under)].vMerge != VMerge::Continue) continue;
      if (withText.count({id, row, static_cast<int>(c) + 1})) Raise(err::kMergedCells, kMergedCellText);
      firsts.push_back(&t.cells[below][static_cast<std::size_t>(under)]);
    }
  }
  for (CellData* c : firsts) c->vMerge = VMerge::Restart;
}

void RaiseMergedDown() { Raise(err::kMergedCells, kMergedDown); }

}  // namespace word::model
