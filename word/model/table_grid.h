#pragma once
// The grid a table's rows stand on, given by its cells' widths: a row
// narrower than the table (a cell given a width of its own, such as a closing
// rule joined to a wider table) stands where its alignment puts it within the
// widest row, and the grid has a column between every two edges of any row,
// so that every reader of the saved file draws each cell as wide as it is and
// where it stands.
#include "word/model/model_data.h"

namespace word::model {

// Gives the rows of t the grid columns their cells' widths and alignments
// give (CellData::merged, RowData::gridBefore and gridAfter, and the
// columns' widths, TableData::gridWidths): where a row is
// narrower or wider than another, or the grid was given so before
// (TableData::gridOfWidths). What a file's row skips of its grid, where its
// alignment does not put it there, is part of the row wherever its
// alignment puts it (RowData::skipBefore and skipAfter): rows centred are
// centred whole, as a reader draws them. A table whose cells' widths are
// not all known, or whose rows skip columns of a file's grid not known (fewer
// columns than the rows take, or the table's width a percent), keeps the
// grid it has.
// O(cells log cells).
void PlaceRowsOnGrid(TableData& t);

// Whether the rows of t stand on the grid their cells' widths and alignments
// give (a file this layer wrote of a table placed so): t can be placed again
// when a width or an alignment changes. O(cells log cells).
bool GridIsOfWidths(const TableData& t);

// The width (points) of t's widest row; 0 where a cell's width is not known.
float WidestRow(const TableData& t);

// Gives the cells of a file's table the widths a reader draws them at where
// the model does not know one or the table has a width of its own (in
// points, or in percent of `textWidth`) its cells do not fill: its file's
// grid columns stretched or shrunk to the table's width. The table is then
// as wide as its cells. A table whose rows do not fit its file's grid keeps
// what it has. O(cells).
void GiveCellsTheirDrawnWidths(TableData& t, float textWidth);

}  // namespace word::model
