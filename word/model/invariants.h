#pragma once
// The story invariants that model_data.h states, as a check run after each
// edit where TESMARA_CHECK_INVARIANTS is defined (debug builds and the tests'
// build; Release leaves it out). A broken invariant is a fault of the layer:
// the check reports it and aborts, before the damage reaches a saved file.
#include "word/model/model_data.h"

namespace word::model {

#ifdef TESMARA_CHECK_INVARIANTS
inline constexpr bool kCheckInvariants = true;
#else
inline constexpr bool kCheckInvariants = false;
#endif

// Checks the story as a whole (its sizes and its final paragraph) and the
// paragraphs that touch [start, end], with their neighbours; end < 0 checks
// every paragraph. A check after an edit of [start, end] costs O(log P) plus
// the paragraphs of the edit and the rows they stand in, so building a
// document stays linear. With the document's data it also checks the tables
// of those rows against their records (every row has a cell; a row's cells
// with their spans fill the table's grid; a row's end mark holds no text) and
// that every bookmark of the story lies inside it.
void CheckInvariants(const Story& s, int start = 0, int end = -1, const DocData* data = nullptr);

// Checks that the anchors' ends next to [from, to] of s stand in order of place.
class StoryAnchors;
void CheckAnchorOrder(const Story& s, const StoryAnchors* anchors, int from, int to);

}  // namespace word::model
