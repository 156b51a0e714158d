#pragma once
// The heading of one annex: a paragraph in 附录标题, numbered "附　录　A" … by
// the annex numbering, holding three hidden sequence fields (the annex counter
// and the resets of its table and figure numbers), the annex type and the
// title on lines of their own; then an empty 段 paragraph with the annex's
// position bookmark and the insertion point.
#include "word/model/text.h"

namespace word {
class Application;
}

namespace structure {

inline constexpr const char16_t* kNormativeAnnex = u"（规范性附录）";
inline constexpr const char16_t* kInformativeAnnex = u"（资料性附录）";

// The hidden fields every annex heading carries, in their order.
inline constexpr const char16_t* kAnnexSequenceFields[] = {u"SEQ 附录 \\h", u"SEQ 附录表 \\h\\r",
                                                           u"SEQ 附录图 \\h\\r"};

// The title box's line breaks (CR LF) as manual line breaks, the blanks at the
// start of each further line dropped. A title that begins with a break is
// left as it is.
word::Text AnnexTitleLines(word::Text title);

// Makes sure the word processor knows the caption labels 附录, 附录表 (above)
// and 附录图 (below); labels that exist keep their settings.
void EnsureAnnexCaptionLabels(word::Application& app);

// Makes the caption label `name` when the word processor has none of that
// name: Arabic numbers without the chapter number, at `position` (-1: where the
// word processor puts a new label). An existing label is left as it is.
void EnsureCaptionLabel(word::Application& app, const word::Text& name, int position);

// Writes the heading at the selection of the active document, with a page
// break in front when `newPage`; the empty paragraph behind it carries DWFL +
// `letter`. A missing annex style is defined and the step tried again (twice
// at most); every other failure is reported in a message box and the next step
// runs. Returns the number of steps that failed in the end.
int AddBzfl(word::Application& app, const word::Text& annexType, const word::Text& annexTitle, bool newPage,
            char16_t letter);

}  // namespace structure
