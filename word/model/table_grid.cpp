#include "word/model/table_grid.h"

#include <algorithm>
#include <cmath>

namespace word::model {

namespace {

constexpr float kSlack = 1.5f;  // points a row's width may differ from another's by rounding
constexpr long kSameEdge = 2;   // in twentieths of a point: two edges this close are one

long Twentieths(float points) { return std::lround(static_cast<double>(points) * 20.0); }

// The width (points) of each row, its cells' widths summed; none where a
// cell's width is not known.
std::vector<float> RowWidths(const TableData& t) {
  std::vector<float> widths;
  widths.reserve(t.cells.size());
  for (const auto& row : t.cells) {
    float width = 0;
    for (const CellData& c : row) {
      if (c.width < 1) return {};
      width += c.width;
    }
    widths.push_back(width);
  }
  return widths;
}

// The width (points) of a file's grid, its columns summed; 0 where it has no
// width or a row takes more columns than it has.
float FileGridWidth(const TableData& t) {
  float sum = 0;
  for (float w : t.fileGrid) sum += w;
  for (std::size_t r = 0; r < t.cells.size(); ++r)
    if (static_cast<std::size_t>(RowGridSpan(t, r)) > t.fileGrid.size()) return 0;
  return sum;
}

// The widths (points) a reader draws the columns of a file's grid at: as the
// file gives them, stretched or shrunk to the table's width in points; none
// where the grid is not the rows' or the table's width is a percent.
std::vector<float> DrawnColumns(const TableData& t) {
  const float sum = FileGridWidth(t);
  if (sum < 1 || t.width.kind == TableWidth::Kind::Percent) return {};
  std::vector<float> columns = t.fileGrid;
  if (t.width.kind == TableWidth::Kind::Points && t.width.value >= 1)
    for (float& w : columns) w *= t.width.value / sum;
  return columns;
}

// Where alignment `a` puts a row that leaves `room` of the table's width
// beside it.
float Offset(int a, float room) { return a == 1 ? room / 2 : a == 2 ? room : 0.f; }

// Gives each row of a file's table what it skips of the grid (the columns as
// a reader draws them) as its own, so that it stays with the table's other
// rows; false where the grid is not known so. A row centred between equal
// skips, or right-aligned behind a skip alone, is where its alignment puts
// it, and owns none: a table this layer placed reads back so.
bool KeepWhatRowsSkip(TableData& t) {
  const std::vector<float> columns = DrawnColumns(t);
  if (columns.empty()) return false;
  for (std::size_t r = 0; r < t.cells.size(); ++r) {
    RowData& row = t.rows[r];
    if (row.gridBefore == 0 && row.gridAfter == 0) continue;
    const auto span = static_cast<std::size_t>(RowGridSpan(t, r));
    float before = 0, after = 0;
    for (std::size_t c = 0; c < static_cast<std::size_t>(row.gridBefore); ++c) before += columns[c];
    for (std::size_t c = span - static_cast<std::size_t>(row.gridAfter); c < span; ++c) after += columns[c];
    if (row.alignment != 0 && std::abs(before - Offset(row.alignment, before + after)) <= kSlack) continue;
    row.skipBefore = before;
    row.skipAfter = after;
  }
  return true;
}

}  // namespace

void PlaceRowsOnGrid(TableData& t) {
  const std::vector<float> rowWidths = RowWidths(t);
  if (rowWidths.empty()) return;
  const auto [narrowest, widest] = std::minmax_element(rowWidths.begin(), rowWidths.end());
  if (!t.gridOfWidths && *widest - *narrowest <= kSlack) return;
  bool skips = false;
  for (std::size_t r = 0; r < t.cells.size() && r < t.rows.size(); ++r)
    skips = skips || t.rows[r].gridBefore > 0 || t.rows[r].gridAfter > 0;
  t.rows.resize(std::max(t.rows.size(), t.cells.size()));
  // What a file's rows skip goes with them, as a reader draws it; a file's
  // grid not known so keeps the table as it is.
  if (skips && !t.gridOfWidths && !KeepWhatRowsSkip(t)) return;
  // Each row, with what it skips, where its alignment puts it within the
  // widest; the grid's columns lie between the edges of all rows' cells.
  std::vector<float> rowStarts(t.cells.size());
  float tableWidth = 0;
  for (std::size_t r = 0; r < t.cells.size(); ++r)
    tableWidth = std::max(tableWidth, t.rows[r].skipBefore + rowWidths[r] + t.rows[r].skipAfter);
  for (std::size_t r = 0; r < t.cells.size(); ++r) {
    const RowData& row = t.rows[r];
    rowStarts[r] = Offset(row.alignment, tableWidth - row.skipBefore - rowWidths[r] - row.skipAfter) + row.skipBefore;
  }
  std::vector<long> edges;
  for (std::size_t r = 0; r < t.cells.size(); ++r) {
    float x = rowStarts[r];
    edges.push_back(Twentieths(x));
    for (const CellData& c : t.cells[r]) edges.push_back(Twentieths(x += c.width));
  }
  std::sort(edges.begin(), edges.end());
  std::vector<long> grid;
  for (long e : edges)
    if (grid.empty() || e - grid.back() > kSameEdge) grid.push_back(e);
  auto column = [&grid](float x) {
    return static_cast<int>(std::lower_bound(grid.begin(), grid.end(), Twentieths(x) - kSameEdge) - grid.begin());
  };
  const int columns = static_cast<int>(grid.size()) - 1;
  for (std::size_t r = 0; r < t.cells.size(); ++r) {
    float x = rowStarts[r];
    int at = column(x);
    t.rows[r].gridBefore = at;
    for (CellData& c : t.cells[r]) {
      const int next = std::max(column(x += c.width), at + 1);
      c.merged = next - at - 1;
      at = next;
    }
    t.rows[r].gridAfter = std::max(0, columns - at);
  }
  t.gridWidths.clear();
  for (std::size_t c = 1; c < grid.size(); ++c) t.gridWidths.push_back(static_cast<float>(grid[c] - grid[c - 1]) / 20.f);
  t.gridOfWidths = true;
}

bool GridIsOfWidths(const TableData& t) {
  TableData placed;
  placed.rows = t.rows;
  placed.cells = t.cells;
  placed.gridOfWidths = true;
  PlaceRowsOnGrid(placed);
  if (placed.gridWidths.empty()) return false;  // a width not known
  for (std::size_t r = 0; r < t.cells.size(); ++r) {
    const bool hasRow = r < t.rows.size();
    if ((hasRow ? t.rows[r].gridBefore : 0) != placed.rows[r].gridBefore ||
        (hasRow ? t.rows[r].gridAfter : 0) != placed.rows[r].gridAfter)
      return false;
    for (std::size_t c = 0; c < t.cells[r].size(); ++c)
      if (t.cells[r][c].merged != placed.cells[r][c].merged) return false;
  }
  return true;
}

float WidestRow(const TableData& t) {
  const std::vector<float> widths = RowWidths(t);
  return widths.empty() ? 0.f : *std::max_element(widths.begin(), widths.end());
}

void GiveCellsTheirDrawnWidths(TableData& t, float textWidth) {
  const float widest = WidestRow(t);
  const bool unknown = widest < 1;
  const float own = t.width.kind == TableWidth::Kind::Points    ? t.width.value
                    : t.width.kind == TableWidth::Kind::Percent ? t.width.value / 100.f * textWidth
                                                                : 0.f;
  if (!unknown && (own < 1 || std::abs(own - widest) <= kSlack)) return;
  const float gridWidth = FileGridWidth(t);
  if (gridWidth < 1) return;
  const float drawn = own >= 1 ? own : gridWidth;
  for (std::size_t r = 0; r < t.cells.size(); ++r) {
    std::size_t column = r < t.rows.size() ? static_cast<std::size_t>(t.rows[r].gridBefore) : 0;
    for (CellData& c : t.cells[r]) {
      float width = 0;
      for (int k = 0; k <= c.merged; ++k) width += t.fileGrid[column++];
      c.width = width * drawn / gridWidth;
    }
  }
  t.width = {TableWidth::Kind::Points, drawn};
}

}  // namespace word::model
