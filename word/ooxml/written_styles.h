#pragma once
// Which styles a save writes into the package.
#include <unordered_set>

#include "word/model/model_data.h"

namespace word::ooxml {

// Every style of a document the program made. Of one read from a file, all
// but the built-in styles the file did not define that are still as a blank
// document has them and that nothing written names: another reader takes a
// style the package holds for the file's own (a footnote reference style
// draws the notes' numbers its way), and the document opened again has those
// styles back from the blank document as they were.
std::unordered_set<const model::StyleData*> WrittenStyles(const model::DocData& d);

}  // namespace word::ooxml
