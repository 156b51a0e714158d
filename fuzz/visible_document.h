#pragma once
// What a user sees of a document, compared between two documents that came
// to the same state by different ways (one kept in memory, one saved and
// opened again on the way): the text of every story, each paragraph's style,
// direct format and list number, each character's format (a kept object's
// with the notes its footnote references name), the fields (their codes with
// the fields nested in them, their locks, dirty marks and form data), the
// bookmarks and the footnotes. Internal ids (lists, formats, stories) are not
// compared, only what they show; the page numbers of headers and footers are
// brought up to date in both first, as the pages show them.
#include <string>

namespace word {
class Document;
}

namespace fuzz {

// Every visible difference, one per line ("" when the two look the same).
std::string VisibleDifferences(word::Document& a, word::Document& b);

}  // namespace fuzz
