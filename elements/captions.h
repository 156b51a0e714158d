#pragma once
// Figure and table captions at the cursor. A body caption is numbered by the
// word processor's caption machinery (图 1, 表 2); an annex caption is typed as
// the word, the annex letter and the number inside the annex, both SEQ fields
// that count on the hidden fields of the annex headings (图 A.1, 表 B.2).
// Each leaves the caret right behind the number, in the caption paragraph, so
// that a title typed next continues the caption line.
#include "word/model/text.h"

namespace word {
class Application;
}

namespace elements {

inline constexpr char16_t kBodyFigureCaptionStyle[] = u"标准图题";
inline constexpr char16_t kBodyTableCaptionStyle[] = u"标准表题";
inline constexpr char16_t kAnnexFigureCaptionStyle[] = u"附录图题";
inline constexpr char16_t kAnnexTableCaptionStyle[] = u"附录表题";

// A failure ends it and reaches the caller.
void InsertFigureCaption(word::Application& app);
// These pass over every failure; nothing reaches the caller.
void InsertTableCaption(word::Application& app);
void InsertAnnexFigureCaption(word::Application& app);
void InsertAnnexTableCaption(word::Application& app);

// True when an annex heading (its hidden SEQ 附录 field) stands before the
// selection in the main text, so that an annex caption there has a letter.
bool AnnexHeadingBefore(word::Application& app);

}  // namespace elements
