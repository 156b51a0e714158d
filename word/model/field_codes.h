#pragma once
// Parsing field codes and computing their results.
#include <map>
#include <vector>

#include "word/model/model_data.h"

namespace word {
class Document;
}

namespace word::model {

// Tokens of a field code: words, quoted texts (without quotes) and switches
// ("\h"), which need no space in front of them.
std::vector<Text> FieldTokens(TextView code);
// 12 SEQ, 13 TOC, 33 PAGE, 51 MACROBUTTON, -1 other; from the first token.
int FieldTypeOf(TextView code);
Text FieldKeyword(int type);

// The running SEQ counters while fields are computed in document order.
using SeqCounters = std::map<Text, int, std::less<>>;

// The result of a field at its place; SEQ fields advance the counters.
Text FieldResult(Document& doc, const FieldData& f, SeqCounters& seq);
// Writes text as the field's result.
void SetFieldResult(Document& doc, FieldData& f, const Text& text);
// The main story's fields in document order.
std::vector<FieldData*> MainFieldsInOrder(Document& doc);
// Updates every field of the main story in document order.
void UpdateMainFields(Document& doc);
// Gives the PAGE fields of headers and footers the number of the page they
// show on, as laying out the pages does; other fields keep their results.
void UpdateHeaderFooterPageFields(Document& doc);
// The notional page number of section index (0-based), as text in its style.
Text PageNumberText(Document& doc, int section);
// The section (0-based) that shows a story: its own section for the main
// story, the first section showing a header or footer, the section of a
// footnote's reference or of a text box's anchor; 0 for any other.
int SectionOfStory(Document& doc, const Story& s, int pos);

}  // namespace word::model
