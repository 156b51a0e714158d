#pragma once
// Fields. A field is its code (kept verbatim) and its result, a span of its
// story that the layer computes. Codes are parsed leniently: switches may
// follow each other without spaces ("\h\r", "ALPHABETIC\c").
//  - SEQ id: one counter per id over the main story in document order; a plain
//    field counts up and shows the value; \c repeats the current value; \h
//    shows nothing; \r n resets to n; \r alone resets to 0, so that the next
//    plain field shows 1; \* ARABIC, \* ALPHABETIC (A … Z, AA …), \* ROMAN,
//    \* roman. A value of 0 shows "0" in every format (letters have no zero).
//  - PAGE: the page number of the section the field's story belongs to (each
//    section one notional page), in the section's number style; saving gives
//    those of headers and footers the number of the first page they stand on
//    as the page layout lays the document out.
//  - MACROBUTTON name text: shows the text; nothing is ever run.
//  - TOC: the entries of a table of contents (see toc.h).
#include <vector>

#include "word/model/range.h"

namespace word {

namespace model {
struct FieldData;
}

class Field {
 public:
  Field(word::Document* doc, model::FieldData* data) : doc_(doc), d_(data) {}
  word::Text Code() const;
  void SetCode(const word::Text& code);
  // 12 SEQ, 13 TOC, 33 PAGE, 51 MACROBUTTON, -1 other.
  int Type() const;
  word::Range Result() const;
  void Update();
  void Delete();
  void Select() const;
  model::FieldData* Data() const { return d_; }

 private:
  word::Document* doc_;
  model::FieldData* d_;
};

class Fields {
 public:
  // scope nullptr: every field of every story; else those inside the span.
  Fields(word::Document* doc, std::shared_ptr<model::Anchor> scope = nullptr) : doc_(doc), scope_(std::move(scope)) {}
  int Count() const;
  Field Item(int index) const;  // 1-based, in document order; 5941 otherwise
  Field operator()(int index) const { return Item(index); }
  // Inserts a field at the range (replacing its text). type -1: text is the
  // whole code; a known type puts its keyword in front of text. The field's
  // result is computed at once; the selection, when it stood at the range,
  // lies just behind the field afterwards.
  Field Add(const word::Range& range, int type = -1, const word::Text& text = u"", bool preserveFormatting = true);
  // Updates every field of the main story in document order (not text boxes,
  // headers or footnotes), then its tables of contents (those in the span,
  // with a scope). Returns 0.
  int Update();
  std::vector<Field> All() const;

 private:
  word::Document* doc_;
  std::shared_ptr<model::Anchor> scope_;
};

}  // namespace word
