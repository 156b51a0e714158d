#pragma once
// Headers with the standard number and footers with page numbers. None of these
// handles an error: the first failing call ends the procedure and the caller's
// handling applies. None moves the selection.
#include "word/model/text.h"

namespace word {
class Section;
}

namespace component {
class Module;
}

namespace structure {

// Cuts the last section's headers and footers loose from the sections before
// it, leaving its headers right-aligned and without borders.
void UnlinkBackCoverHeadersFooters(component::Module& m);

// Section 2 of a new standard: its own headers with the number and its own
// footers with upper-case Roman page numbers from I.
void SetupFrontMatterHeadersFooters(component::Module& m, const word::Text& number, bool doubleSided);

// The current section's headers: linked or not to the previous section, with
// the number written (an empty number empties them).
void SetSectionHeaders(component::Module& m, bool link, bool doubleSided, const word::Text& number);

// The current section's footers: linked or not, one page number each, Roman or
// Arabic, restarting at 1 unless linked.
void SetSectionPageNumbers(component::Module& m, bool link, bool doubleSided, bool roman);

// The current section's footers go on counting from the section before.
void ContinuePageNumbering(component::Module& m);

// The current section's footers count from 1 again; their links stay.
void RestartPageNumbering(component::Module& m);

// Before the current section goes, the section behind it takes its place as
// far as it had taken the section behind's when it was split off in front of
// it: a section behind that starts on the next page starts as the current one
// does; headers and footers that it showed of the current one through links
// it keeps as its own; and when the current one's page numbers restart, its
// own restart at the same number. Nothing happens in the last section.
void TakeOverFromCurrentSection(component::Module& m);

// Whether the section goes on from the one before, as one split off behind it
// does: on the next page, showing the headers and footers before it through
// links, its page numbers going on.
bool ContinuesPreviousSection(const word::Section& section);

}  // namespace structure
