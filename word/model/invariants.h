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
// the paragraphs of the edit, so building a document stays linear.
void CheckInvariants(const Story& s, int start = 0, int end = -1);

}  // namespace word::model
