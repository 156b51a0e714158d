#pragma once
// The numbering of notes: the note style on the selection's paragraphs, then
// level 1 of a template of the number gallery rewritten and applied — the
// label 注： (style 注：) or the numbers 注 1：, 注 2： … (style 注×：). The
// gallery is the application's, so each use writes its template again.
#include "word/model/text.h"

namespace word {
class Application;
}

namespace elements {

inline constexpr char16_t kSingleNoteStyle[] = u"注：";
inline constexpr char16_t kNumberedNoteStyle[] = u"注×：";
inline constexpr int kSingleNoteTemplate = 3;
inline constexpr int kNumberedNoteTemplate = 4;

// Every failing step is reported (its number, then its description). A missing
// style is defined and the step tried again, twice in one call at most; any
// other failure ends the call after its report.
void ApplyNoteNumbering(word::Application& app, const word::Text& style, int templateIndex, bool continuePrevious);

}  // namespace elements
