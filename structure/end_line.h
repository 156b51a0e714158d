#pragma once
// The end line (终结线) that closes a standard: one table cell 41.25 mm wide and
// exactly 5 mm high, centred, whose only visible border is the bottom one, under
// the bookmark XBzLastLine.
namespace component {
class Module;
}

namespace structure {

// Draws the end line in front of the paragraph at the insertion point (inside
// a paragraph: in front of the next one). A table directly above takes it as
// its last row. Refused with a message inside a table. Reports every failure
// itself and passes none on; leaves the end-line cell selected.
void InsertLastLine(component::Module& m);

// With the selection in a part's section: draws the end line at the end of the
// part's text, in front of its closing break. When the last paragraph holds
// text, a new paragraph is typed behind that text for the end line, which
// otherwise would go in front of the next paragraph: onto the next section.
void DrawEndLineAtEndOfPart(component::Module& m);

}  // namespace structure
