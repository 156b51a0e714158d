#pragma once
// Cells merged down (CellData::vMerge) when rows of their table go: what is
// left of a merge keeps its first cell, and no cell's text goes with a row it
// only begins in.
#include <utility>
#include <vector>

#include "word/model/model_data.h"

namespace word::model {

// Before whole rows go (table id, row from 1, in the story's order; their
// paragraphs lie among paragraphs [firstPara, lastPara]): each cell merged
// down whose first row goes and whose merge reaches a row that stays hands
// its place as the first to the cell under it. Where such a cell holds text
// (more than empty paragraphs), which would go with its row, nothing changes
// and the deletion is refused (4605). Linear in the rows and paragraphs.
void LeaveMergesOfRows(const Story& s, DocData& d, const std::vector<std::pair<int, int>>& goneRows, int firstPara,
                       int lastPara);

// Whether position p of story s stands in a cell that a merge down takes in
// (VMerge::Continue): an empty cell no reader shows, whose place the merge's
// first cell takes.
bool InCellTakenIn(const DocData& d, const Story& s, int p);

// Where the text of the merge's first cell, which takes in the cell that p
// stands in, ends (in front of its last mark): what a reader sees in that
// place. p itself where p stands in no cell taken in (or the merge has no
// first cell).
int EndOfMergesFirstCell(const DocData& d, const Story& s, int p);

// Raises 4605: the cells asked for are merged down, which the command cannot take apart.
[[noreturn]] void RaiseMergedDown();

}  // namespace word::model
