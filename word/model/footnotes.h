#pragma once
// Footnotes with custom reference marks (the layer numbers none of them).
#include <memory>
#include <utility>
#include <vector>

#include "word/model/range.h"

namespace word {

namespace model {
struct FootnoteData;
}

class Footnote {
 public:
  Footnote(word::Document* doc, model::FootnoteData* d);
  // 1-based place among the document's footnotes, in document order.
  int Index() const;
  // The footnote's text after the copy of its mark.
  word::Range Range() const;
  // The mark in the text; deleting it deletes the footnote.
  word::Range Reference() const;
  // Changes the custom mark in the text and its copy at the start of the
  // footnote's text, each keeping its formatting; the footnote, its text and
  // everything in it stay; a footnote the file's reader numbered gets a
  // custom mark from then on. 5 for an empty mark.
  void SetReferenceMark(const word::Text& mark);
  void Delete();

 private:
  friend class Footnotes;
  model::FootnoteData& D() const;  // 5941 once deleted
  word::Document* doc_;
  model::FootnoteData* d_;
  // The reference's anchor outlives the footnote and is marked dead with it,
  // so that telling a deleted footnote costs no search.
  std::shared_ptr<model::Anchor> reference_;
};

class Footnotes {
 public:
  Footnotes(word::Document* doc, std::shared_ptr<model::Anchor> scope = nullptr) : doc_(doc), scope_(std::move(scope)) {}
  int Count() const;
  Footnote Item(int index) const;  // 5941 otherwise
  Footnote operator()(int index) const { return Item(index); }
  // Every footnote in the order of the references (one sort for all of them).
  std::vector<Footnote> All() const;
  // The mark replaces the range's text; a copy starts the footnote's text,
  // followed by text. 5935 in a footnote, header, footer or text box.
  Footnote Add(const word::Range& range, const word::Text& referenceMark, const word::Text& text = u"");
  // Footnote::SetReferenceMark for each pair, with the marks in the text
  // replaced in one pass: O(A + n log n) for n marks among A anchors. 5941 for
  // a deleted footnote and 5 for an empty mark, before anything changes.
  void SetReferenceMarks(const std::vector<std::pair<Footnote, word::Text>>& marks) const;
  // The separator line's story, whose content may be replaced.
  word::Range Separator() const;
  int Location() const;
  void SetLocation(int v);
  int NumberingRule() const;
  void SetNumberingRule(int v);
  int StartingNumber() const;
  void SetStartingNumber(int v);
  int NumberStyle() const;
  void SetNumberStyle(int v);

 private:
  word::Document* doc_;
  std::shared_ptr<model::Anchor> scope_;
};

}  // namespace word
