#pragma once
// Making room for an optional page and writing it: each page is a section of
// its own, made by a next-page section break, that holds its title, one empty
// body paragraph and its closing paragraph, and nothing of the user's text.
#include <optional>

#include "structure/optional_page.h"
#include "word/model/range.h"

namespace component {
class Module;
}
namespace word {
class Document;
}

namespace structure {

// The new page's section behind the text `partText` (a part without its
// closing break): a break in front of that closing break. The selection is
// left in the new, empty section.
void OpenSectionBehind(word::Document& doc, const word::Range& partText);

// The new page's section in front of the text `partText`; the part keeps its
// text behind the new break. The selection is left in the new, empty section.
void OpenSectionInFront(word::Document& doc, const word::Range& partText);

// The new page's section at the insertion point, between two paragraphs: in
// front of the paragraph whose start the insertion point is, else behind the
// paragraph that holds it (a selection counts by its end). A section that is
// split for it keeps its text on both sides; the text behind the page
// continues the page numbering. The page goes behind the section in front of
// it, so that the sections on both sides keep their start, headers, footers
// and numbering. The selection is left in the new, empty section.
void OpenSectionAtCursor(component::Module& m, word::Document& doc);

// Where a page's section went (`seam`, the start of the section that followed
// it): when the sections on both sides are the two halves of one section that
// the page was put into at the insertion point, they become one again, with
// the first half's start, headers, footers and numbering. They are taken for
// halves when neither is a part of its own (no section bookmark spans the
// first exactly or begins at the second), the second is not the last section
// and goes on from the first as a split leaves it, and the first ends with a
// paragraph that holds nothing but its closing break, in the style of the
// second's first paragraph.
void RejoinSectionAt(component::Module& m, word::Document& doc, int seam);

// With the selection in a new section that holds only its closing paragraph:
// writes the page's title in the title style, its empty body paragraph in the
// body style (the closing paragraph gets that style too), the position
// bookmark at the body paragraph's start and the section bookmark over the
// section. Each write is a step of `steps`. Returns the body position.
class PageSteps;
std::optional<word::Range> WritePage(PageSteps& steps, word::Document& doc, const OptionalPageInfo& page);

// The 插入 items of the page: after an insertion the insert item off and the
// delete item on, after a deletion the other way round (the contents' insert
// item then gets back its caption for adding).
void SetPageItemsAfterInsert(component::Module& m, const OptionalPageInfo& page);
void SetPageItemsAfterDelete(component::Module& m, const OptionalPageInfo& page);

}  // namespace structure
