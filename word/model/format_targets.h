#pragma once
// The owners of formatting behind Font and ParagraphFormat: spans of text,
// styles and list levels.
#include <array>
#include <functional>
#include <memory>

#include "word/model/font.h"
#include "word/model/model_data.h"
#include "word/model/paragraph_format.h"

namespace word {
class Document;
}

namespace word::model {

std::shared_ptr<FontTarget> SpanFont(Document* doc, std::shared_ptr<Anchor> span);
std::shared_ptr<ParaTarget> SpanPara(Document* doc, std::shared_ptr<Anchor> span);
std::shared_ptr<FontTarget> StyleFontTarget(Document* doc, StyleData* style);
std::shared_ptr<ParaTarget> StyleParaTarget(Document* doc, StyleData* style);
std::shared_ptr<FontTarget> LevelFont(std::shared_ptr<ListTemplateData> tmpl, int index);

// Four outside borders (top, left, bottom, right) held by `get`; the inside
// borders and distances do not apply.
std::shared_ptr<BordersTarget> SideBorders(std::function<std::array<BorderData, 4>&()> get);

// Over `into`, marks every field that differs from `next` as mixed.
void Combine(FontProps& into, const FontProps& next);
void Combine(ParaProps& into, const ParaProps& next);

}  // namespace word::model
