#pragma once
// The operations on a standard's parts that every page procedure shares. A part
// is found afresh each time through its section bookmark; nothing is kept.
#include <optional>

#include "structure/section_role.h"
#include "word/model/range.h"
#include "word/model/text.h"

namespace word {
class Application;
class Document;
class Section;
}  // namespace word

namespace structure {

// The range of bookmark `name` where it stands in the main text; none when
// it is missing or stands elsewhere (a footnote, a header, a text box), where
// it marks nothing of the standard's structure.
std::optional<word::Range> MainTextBookmark(word::Document& doc, const word::Text& name);

// The part's section bookmark stands in doc's main text.
bool PartPresent(word::Document& doc, SectionRole role);

// The range of the part's section bookmark; raises 5941 when the part is absent.
word::Range PartRange(word::Document& doc, SectionRole role);

// Selects the range of the part's section bookmark, so that the current section
// is the part's. Raises 5941 when the part is absent.
void GoToPart(word::Document& doc, SectionRole role);

// Selects the part's own section: the last one its bookmark spans, which
// holds the bookmark's last character. A page put in at the start of a part
// stretches the part's bookmark over itself; the part is still the section
// that the bookmark ends with, and pages go next to that one.
void GoToLastSectionOfPart(word::Document& doc, SectionRole role);

// Whether the cursor stands where a page, a section break or an annex heading
// can go "at the current position": in the main text, outside a table. When it
// does not, the user is told so and nothing is changed.
bool CursorCanTakeAPage(word::Application& app);

// The section that holds the start of the selection.
word::Section CurrentSection(word::Document& doc);

// The current section without its closing break: from the start of its first
// paragraph to one short of its end. Collapsed to the end it is the place in
// front of the closing break; collapsed to the start, the part's first place.
word::Range PartText(word::Document& doc);

// Goes to the part and tells whether its selected range holds the bookmark
// `name`. Leaves the part selected.
bool PartHoldsBookmark(word::Document& doc, SectionRole role, const word::Text& name);

// Adds the part's section bookmark over the current section (moving it when it
// exists already).
void MarkPart(word::Document& doc, SectionRole role);

}  // namespace structure
