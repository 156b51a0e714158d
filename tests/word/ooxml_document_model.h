#pragma once
// Test helpers: a document holding every kind of object the model has, built
// straight on the model's data, and a field-by-field comparison of two models.
#include <memory>
#include <string>

#include "word/model/model_data.h"

namespace ooxml_test {

// Main text with styles, direct formatting, lists, a table, a frame holding a
// PAGE field, bookmarks (one collapsed), fields, a footnote with a custom mark,
// a text box and a line, two sections with headers and footers, variables.
std::unique_ptr<word::model::DocData> EveryKindOfObject();

// A document of n plain paragraphs in the body style.
std::unique_ptr<word::model::DocData> ManyParagraphs(int n);

// Appends a paragraph holding text (without its end mark) to a story.
word::model::ParaData& AddParagraph(word::model::DocData& d, word::model::Story& s,
                                    const word::Text& text, const word::Text& style,
                                    std::uint32_t fmt = 0,
                                    word::model::ParaEnd kind = word::model::ParaEnd::Paragraph);

// Lengths as a file holds them, in twentieths of a point: a model's lengths
// read back from its file are equal to its own once both are put on this grid.
float OnTwipGrid(float points);
// A paragraph format as a file holds it: its lengths on that grid, and "no
// shadow" as no word of it (a file names only a shadow that is there); what
// a file held of it beside (KeptXmlOf) left out.
word::ParaProps AsInAFile(word::ParaProps p);
// A font as a file holds it: superscript and subscript are one setting there,
// so the one that is off beside the one that is on is not said; the kept
// content it names (an object, wrappers, the properties kept) as its XML and
// the parts it names, which a reopen reads as equal content, not as the same
// objects.
std::pair<word::FontProps, std::string> AsInAFile(word::FontProps f);

// What a file held of a format beside the model's fields, as read ("" for
// none): the children kept (model/kept_content.h).
template <class Props>
std::string KeptXmlOf(const Props& p);

// What a field's begin says beside its code (its lock, dirty mark and form
// data), as a file holds it.
std::string FieldMarksText(const word::model::FieldMarks& marks);

// Which properties of two fonts differ, as " (name 1 read as 2, …)" ("" for none).
std::string FontPropsDifference(const word::FontProps& p, const word::FontProps& q);

// Every difference between two models, one per line ("" when equal).
std::string Differences(const word::model::DocData& a, const word::model::DocData& b);

}  // namespace ooxml_test
