#include "word/model/merged_cells.h"

#include <algorithm>
#include <set>

#include "word/model/error.h"

namespace word::model {

namespace {

constexpr char16_t kMergedDown[] = u"此命令无效，因为所选单元格中有跨行合并的单元格。";
constexpr char16_t kMergedCellText[] = u"不能删除该行：跨行合并的单元格从这一行开始，删除它会删去合并单元格中的文字。";

// Whether cell `col` (from 1) of row `row` of table `id` holds more than its mark.
bool HoldsText(const Story& s, int id, int row, int col) {
  for (int k = 0; k < s.ParaCount(); ++k) {
    const ParaData& p = s.Para(k);
    if (p.tableId != id || p.row != row || p.col != col || p.kind == ParaEnd::RowEnd) continue;
    if (p.kind != ParaEnd::Cell || s.ParaEnd(k) - s.ParaStart(k) > 1) return true;
  }
  return false;
}

}  // namespace

void LeaveMergesOfRows(const Story& s, DocData& d, const std::vector<std::pair<int, int>>& goneRows) {
  std::set<std::pair<int, int>> gone(goneRows.begin(), goneRows.end());
  std::vector<CellData*> firsts;  // the cells that become the first of what is left
  for (const auto& [id, row] : goneRows) {
    auto found = d.tables.find(id);
    if (found == d.tables.end()) continue;
    TableData& t = found->second;
    const auto r = static_cast<std::size_t>(row - 1);
    if (row < 1 || r >= t.cells.size()) continue;
    int column = r < t.rows.size() ? t.rows[r].gridBefore : 0;
    for (std::size_t c = 0; c < t.cells[r].size(); column += 1 + t.cells[r][c].merged, ++c) {
      if (t.cells[r][c].vMerge != VMerge::Restart) continue;
      std::size_t below = r + 1;
      while (below < t.cells.size() && gone.count({id, static_cast<int>(below) + 1})) ++below;
      const int under = CellAtColumn(t, below, column);
      if (under < 0 || t.cells[below][static_cast<std::size_t>(under)].vMerge != VMerge::Continue) continue;
      if (HoldsText(s, id, row, static_cast<int>(c) + 1)) Raise(err::kMergedCells, kMergedCellText);
      firsts.push_back(&t.cells[below][static_cast<std::size_t>(under)]);
    }
  }
  for (CellData* c : firsts) c->vMerge = VMerge::Restart;
}

void RaiseMergedDown() { Raise(err::kMergedCells, kMergedDown); }

}  // namespace word::model
