#pragma once
// Moving spans by units: 1 character, 2 word, 4 paragraph, 5 line (a line is
// a paragraph: there is no layout), 6 story, 8 section.
#include "word/model/model_data.h"

namespace word {
class Document;
}

namespace word::model {

// Collapses and moves. Collapsing a non-collapsed span, or reaching the edge
// of the unit the span stands inside, counts as one unit. keepOffEnd: the
// selection never stands behind the final paragraph mark. Returns units moved
// (negative backward).
int MoveSpan(Document& doc, Anchor& a, int unit, int count, bool keepOffEnd);
// Moves one edge only; the other follows when passed.
int MoveEdge(Document& doc, Anchor& a, int unit, int count, bool startEdge);
// Extends the span to whole units; returns the characters added.
int ExpandSpan(Document& doc, Anchor& a, int unit);
// Where the cursor stands for p: a row's end mark is no place to stand, the
// start of what follows the row is.
int OffRowEnd(const Story& s, int p);

}  // namespace word::model
