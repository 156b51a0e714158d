// Tables: rows, cells and the grid they fill.
#include <utility>
#include <vector>

#include "word/model/table_grid.h"
#include "word/ooxml/content_wrappers.h"
#include "word/ooxml/read_context.h"
#include "word/ooxml/table_grid.h"
#include "word/ooxml/table_props.h"

namespace word::ooxml {

using namespace model;

// A cell's content: the fields open around the table are set aside, as each
// cell's field characters were matched apart (no field crosses a cell).
void DocxReader::CellBlocks(Story& s, pugi::xml_node tc, bool main, int tableId, int row, int col) {
  std::vector<OpenField> outer = std::move(fieldStack_);
  fieldStack_.clear();
  ReadBlocks(s, tc, main, tableId, row, col);
  fieldStack_ = std::move(outer);
}

void DocxReader::Table(Story& s, pugi::xml_node tbl, bool main) {
  const int id = d_.nextId++;
  Charge(sizeof(TableData) + kNodeBytes);
  TableData& t = d_.tables[id];
  pugi::xml_node tblPr = tbl.child("w:tblPr");
  t.borders = ReadTableBorders(tblPr);
  t.width = ReadTableWidth(tblPr);
  // Every row fills one grid (TableGrid).
  const int grid = TableGrid(tbl);
  t.fileGrid = ReadGridColumns(tbl.child("w:tblGrid"), grid);
  Charge(t.fileGrid.size() * sizeof(float));
  int row = 0;
  ForEachThroughWrappers(tbl, [&](pugi::xml_node tr) {
    // Bookmarks between rows begin or end at the next row's start.
    if (!Is(tr, "w:tr")) {
      RangeMark(s, tr);
      return;
    }
    ++row;
    pugi::xml_node trPr = tr.child("w:trPr");
    Charge(sizeof(RowData) + sizeof(t.cells.front()));
    t.rows.push_back(ReadRowProps(trPr));
    t.cells.emplace_back();
    int col = 0;
    RowSpans spans(tr, grid);
    ForEachThroughWrappers(tr, [&](pugi::xml_node tc) {
      // Bookmarks beside the cells: behind the cell mark in front of them.
      if (!Is(tc, "w:tc")) {
        RangeMark(s, tc);
        return;
      }
      ++col;
      pugi::xml_node tcPr = tc.child("w:tcPr");
      CellData c = ReadCellProps(tcPr);
      c.merged = spans.Next(tc) - 1;
      c.kept = KeepPropsOf(tcPr, c, writtenCells_, PropsKind::Cell, WriteCellProps);
      Count(cells_, limits_.max_cells, TooManyCells);
      Charge(sizeof(CellData));
      t.cells.back().push_back(std::move(c));
      const int before = s.ParaCount();
      CellBlocks(s, tc, main, id, row, col);
      if (s.ParaCount() == before) EmptyParagraph(s, id, row, col);
      // The cell's last paragraph ends with the end-of-cell mark.
      s.SetChar(s.Size() - 1, kCellMark);
      s.LastPara().kind = ParaEnd::Cell;
    });
    // The grid columns a row leaves empty stay empty; a row of no cells
    // gets one that fills the grid.
    RowData& r = t.rows.back();
    if (t.cells.back().empty()) r.gridBefore = r.gridAfter = 0;
    r.kept = KeepPropsOf(trPr, r, writtenRows_, PropsKind::Row, WriteRowProps);
    if (pugi::xml_node exceptions = tr.child("w:tblPrEx")) r.exceptions = KeepProps(exceptions, PropsXml(PropsKind::Table));
    FillGrid(s, t.cells.back(), grid - r.gridBefore - r.gridAfter, id, row);
    // The end-of-row mark stands in a paragraph of its own.
    AppendChar(s, kCellMark, 0);
    ParaData p;
    p.kind = ParaEnd::RowEnd;
    p.style = NormalStyle();
    p.tableId = id;
    p.row = row;
    CountParagraph();
    s.AppendPara(p);
  });
  // Rows that skip columns where their cells' widths and alignments put
  // them (a table this layer placed so) are placed again when those change.
  bool skips = false;
  for (const RowData& r : t.rows) skips = skips || r.gridBefore > 0 || r.gridAfter > 0;
  if (skips && GridIsOfWidths(t)) {
    t.gridOfWidths = true;
    PlaceRowsOnGrid(t);  // the columns' widths
  }
  const std::vector<float> widths = GridWidths(t);
  PropsXml made(PropsKind::Table), madeGrid(PropsKind::Table);
  WriteTableProps(made, t, widths);
  t.kept = KeepProps(tblPr, made);
  WriteGrid(madeGrid, widths);
  t.keptGrid = KeepProps(tbl.child("w:tblGrid"), madeGrid, /*whole=*/true);
}

// A row short of the grid: its last cell spans the columns left over,
// however many (a row without cells gets one spanning the grid).
void DocxReader::FillGrid(Story& s, std::vector<CellData>& cells, int grid, int tableId, int row) {
  if (!cells.empty()) {
    cells.back().merged += grid - GridSpan(cells);
    return;
  }
  CellData c;
  c.merged = grid - 1;
  Count(cells_, limits_.max_cells, TooManyCells);
  Charge(sizeof(CellData));
  cells.push_back(c);
  EmptyParagraph(s, tableId, row, 1);
  s.SetChar(s.Size() - 1, kCellMark);
  s.LastPara().kind = ParaEnd::Cell;
}

}  // namespace word::ooxml
