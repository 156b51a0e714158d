#pragma once
// The grid a table's rows fill as the reader makes them. Other writers leave
// rows short of their grid, skip its columns before and after the cells and
// span past it; every row of the model's table takes one grid, the widest
// row's, a short row with its last cell spanning the columns left over.
// A cell spans 1 to 63 columns as the word processor reads it; a wider span,
// which this writer gives the cell that takes a short row's columns, counts
// as far as the file's own grid (w:tblGrid) reaches, so that such a row reads
// back as it was written and no span costs more than the file's bytes.
#include <pugixml.hpp>

namespace word::ooxml {

// The columns a cell spans, as far as the word processor reads a span.
int SpanOf(pugi::xml_node tc);

// The columns of the grid the table's rows fill.
int TableGrid(pugi::xml_node tbl);

// The spans of a row's cells in a grid of `grid` columns: those the word
// processor reads, widened, in order, by what the file says past them while
// the row is short of the grid.
class RowSpans {
 public:
  RowSpans(pugi::xml_node tr, int grid);
  // The span of the row's next cell.
  int Next(pugi::xml_node tc);

 private:
  long long slack_;  // the columns the row is short of the grid
};

}  // namespace word::ooxml
