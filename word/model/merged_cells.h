#pragma once
// Cells merged down (CellData::vMerge) when rows of their table go: what is
// left of a merge keeps its first cell, and no cell's text goes with a row it
// only begins in.
#include <utility>
#include <vector>

#include "word/model/model_data.h"

namespace word::model {

// Before whole rows go (table id, row from 1): each cell merged down whose
// first row goes and whose merge reaches a row that stays hands its place as
// the first to the cell under it. Where such a cell holds text, which would
// go with its row, nothing changes and the deletion is refused (4605).
void LeaveMergesOfRows(const Story& s, DocData& d, const std::vector<std::pair<int, int>>& goneRows);

// Raises 4605: the cells asked for are merged down, which the command cannot take apart.
[[noreturn]] void RaiseMergedDown();

}  // namespace word::model
