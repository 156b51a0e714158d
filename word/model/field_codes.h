#pragma once
// Parsing field codes and computing their results.
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "word/model/model_data.h"

namespace word {
class Document;
}

namespace word::model {

// Tokens of a field code: words, quoted texts (without quotes) and switches
// ("\h"), which need no space in front of them.
std::vector<Text> FieldTokens(TextView code);
// Whether a code holds switch `sw` ("\h"), in either case.
bool HasSwitch(TextView code, TextView sw);
// 12 SEQ, 13 TOC, 33 PAGE, 51 MACROBUTTON, -1 other; from the first token.
int FieldTypeOf(TextView code);
Text FieldKeyword(int type);

// Walks a field's code that holds fields nested in it (kFieldBegin, their
// code, kFieldSeparator, their result, kFieldEnd): `stretch(from, to,
// inResult)` for each stretch of text between the nested fields' marks
// (inResult: the stretch is a nested field's result; it may be empty), and
// `mark(c)` for each mark that opens, separates or closes a nested field (a
// separator or an end that does neither is text). Returns how many nested
// fields are left open at the code's end. O(code).
template <typename Stretch, typename Mark>
std::size_t WalkNestedFields(TextView code, Stretch&& stretch, Mark&& mark) {
  std::vector<bool> inResult;  // of each nested field open
  std::size_t from = 0;
  for (std::size_t i = 0; i < code.size(); ++i) {
    const char16_t c = code[i];
    const bool separates = c == kFieldSeparator && !inResult.empty() && !inResult.back();
    const bool ends = c == kFieldEnd && !inResult.empty();
    if (c != kFieldBegin && !separates && !ends) continue;
    stretch(from, i, !inResult.empty() && inResult.back());
    mark(c);
    from = i + 1;
    if (c == kFieldBegin) {
      inResult.push_back(false);
    } else if (separates) {
      inResult.back() = true;
    } else {
      inResult.pop_back();
    }
  }
  stretch(from, code.size(), !inResult.empty() && inResult.back());
  return inResult.size();
}

// The running SEQ counters while fields are computed in document order.
using SeqCounters = std::map<Text, int, std::less<>>;

// The notional page number of every section, as text in its style: worked
// out once, in one pass over the sections.
class PageNumbers {
 public:
  explicit PageNumbers(Document& doc);
  const Text& Of(int section) const;  // 0-based, clamped to the sections

 private:
  std::vector<Text> numbers_;
};

// What the fields computed in one pass share: the SEQ counters, and, from the
// first PAGE field on, the sections' page numbers and the section that shows
// each story other than the main one.
class FieldContext {
 public:
  explicit FieldContext(Document& doc) : doc_(doc) {}
  SeqCounters seq;
  // The number of the page a story shows on where it is known (a header's
  // first page, as the pages are laid out): before the sections' numbers.
  std::unordered_map<const Story*, Text> pageOf;
  // The number of the page that shows position pos of story s.
  const Text& PageNumberAt(const Story& s, int pos);
  // A SEQ field's identifier and switches, parsed once for each code the pass meets.
  struct Seq {
    bool named = false;  // an identifier follows the keyword
    Text id;
    bool hide = false, repeat = false, reset = false;
    int resetTo = 0;
    Text format;
  };
  const Seq& SeqOf(const Text& code);

 private:
  std::unordered_map<Text, Seq> seqCodes_;
  Document& doc_;
  std::unique_ptr<PageNumbers> numbers_;
  std::unordered_map<const Story*, int> showing_;
};

// The result of a field at its place, computed from its code with the values
// of the fields nested in it (kFieldBegin …) in their places; SEQ fields
// advance the counters. None for a locked field and for a field this layer
// does not compute: it keeps the result it has. Given `code`, the code with
// each nested field given the value computed for it goes there (but a macro
// button or a comparison, whose text stands in its code already: it keeps its
// result).
std::optional<Text> FieldResult(const FieldData& f, FieldContext& context, Text* code = nullptr);
// FieldResult, with the nested fields' values written into the field's code
// and its dirty mark cleared where it gets a result.
std::optional<Text> UpdatedResult(FieldData& f, FieldContext& context);
// Writes text as the field's result (none: leaves it as it is).
void SetFieldResult(Document& doc, FieldData& f, const std::optional<Text>& text);
// The code with its nested fields made whole: a separator or an end that
// closes no nested field goes, a nested field left open is closed.
Text BalancedFieldCode(TextView code);
// Whether a PAGE field is nested in the code.
bool HoldsPageField(TextView code);
// The main story's fields in document order.
std::vector<FieldData*> MainFieldsInOrder(Document& doc);
// Updates every field of the main story in document order.
void UpdateMainFields(Document& doc);
// Gives the PAGE fields of headers and footers the number of the page they
// show on, as laying out the pages does; other fields keep their results.
void UpdateHeaderFooterPageFields(Document& doc);
// The section (0-based) that shows a story: its own section for the main
// story, the first section showing a header or footer, the section of a
// footnote's reference or of a text box's anchor; 0 for any other.
int SectionOfStory(Document& doc, const Story& s, int pos);

}  // namespace word::model
