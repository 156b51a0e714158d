#pragma once
// A table's, a row's and a cell's properties to and from their elements: what
// the model holds of them. The reader makes the model's children of what it
// read as well, so that a save can tell what the user changed (kept_props.h).
#include <pugixml.hpp>

#include <array>
#include <vector>

#include "word/model/model_data.h"
#include "word/ooxml/schema_order.h"

namespace word::ooxml {

// The table's borders (top, left, bottom, right, inside h, inside v).
std::array<BorderData, 6> ReadTableBorders(pugi::xml_node tblPr);
// The table's own width (w:tblW); another kind than twips or a percent is
// automatic.
model::TableWidth ReadTableWidth(pugi::xml_node tblPr);
// The widths of the first `columns` columns of the grid (w:tblGrid).
std::vector<float> ReadGridColumns(pugi::xml_node tblGrid, int columns);
// The row's height, alignment, the grid columns it leaves empty, whether it
// is a heading row and whether it may split.
model::RowData ReadRowProps(pugi::xml_node trPr);
// The cell's width (one in twips; another kind is not known: 0), spans and borders.
model::CellData ReadCellProps(pugi::xml_node tcPr);

// The width of each grid column: those of a grid the model gave by its
// cells' widths (TableData::gridWidths), else as wide as the first cell that
// takes it alone, or its share of what the first cell spanning it leaves over
// the columns cells alone gave; at least `columns` of them.
std::vector<float> GridWidths(const model::TableData& t, std::size_t columns = 0);

void WriteTableProps(PropsXml& tblPr, const model::TableData& t, const std::vector<float>& grid);
void WriteRowProps(PropsXml& trPr, const model::RowData& row);
void WriteCellProps(PropsXml& tcPr, const model::CellData& cell);
// The grid as the one child of `grid` (a PropsXml of any kind).
void WriteGrid(PropsXml& grid, const std::vector<float>& widths);

}  // namespace word::ooxml
