#pragma once
// Conversion of an own standard of the earlier layout: a new standard of the
// current layout is built next to it, filled with its information, foreword and
// body, with the earlier paragraph styles mapped onto the current ones. The
// earlier document stays open and unchanged; the new one is left unsaved.
#include "host/module.h"
#include "host/old_standard_info.h"
#include "word/model/text.h"

namespace word {
class Document;
}

namespace host {

// The earlier layout's names.
inline constexpr char16_t kOldForeword[] = u"Dw前言";
inline constexpr char16_t kOldForewordPosition[] = u"GoDw前言";
inline constexpr char16_t kOldBody[] = u"Dw首页";
inline constexpr char16_t kOldBodyRange[] = u"GoDw首页";
inline constexpr char16_t kOldBodyStyle[] = u"正文首行缩进";
inline constexpr char16_t kOldChapterStyle[] = u"标题 1";
inline constexpr char16_t kOldCaptionStyle[] = u"题注";
inline constexpr char16_t kOldReferencesLeadIn[] = u"下列标准所包含的条文，通过在本标准中引用而构成为本标准的条文。";

// The current normative-references lead-in.
word::Text CurrentReferencesLeadIn();

// The current style for a paragraph of the earlier style with that text; ""
// when the earlier style is not one the conversion maps.
word::Text MappedStyle(const word::Text& oldStyle, const word::Text& paragraphText);

// Asks whether to convert; on Yes converts. Every failing step is shown in a
// warning box and the next one runs, except that nothing is done when the new
// document cannot be made. The user's clipboard is left as it was.
void OfferConversion(Module& m, word::Document& oldDoc, const NewforOldLayout& layout = bzNewforOld);

}  // namespace host
