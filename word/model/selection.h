#pragma once
// Selection: one per document window. A Range with the typing commands.
// It may stand in any story of its document (a header, a text box).
#include <cstdint>
#include <vector>

#include "word/model/range.h"

namespace word {

class PageSetup;
class ShapeRange;

class Selection : public Range {
 public:
  explicit Selection(word::Document* doc);
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

  // A new Range over the selection's span.
  word::Range Range() const;
  // Moves the selection to another span (of any story of the same document).
  void SetTo(const word::Range& r);

  // Collapsing to the end stays before the document's final paragraph mark.
  void Collapse(int direction = 1);

  // Replaces a non-collapsed selection; CR LF (and a lone CR or LF) give one
  // paragraph break, chr(11) a line break. The typed text takes the character
  // formatting of the insertion point. Leaves an insertion point behind it.
  void TypeText(const word::Text& t);
  // Splits the paragraph. At the end of a paragraph the new paragraph takes the
  // style's next-paragraph style; inside one both halves keep the style.
  void TypeParagraph();
  void TypeBackspace();
  void InsertAfter(const word::Text& t);
  void InsertBefore(const word::Text& t);
  void InsertParagraphAfter();
  // Section breaks (2 next page, 3 continuous, 4 even, 5 odd) go in front of the
  // selection without replacing it; 7 (page break) and 6 (line break) replace a
  // non-collapsed selection.
  void InsertBreak(int type = 7);
  int Delete(int unit = 1, int count = 1);

  int Move(int unit = 1, int count = 1);
  int MoveStart(int unit = 1, int count = 1);
  int MoveEnd(int unit = 1, int count = 1);
  int MoveLeft(int unit = 1, int count = 1, int extend = 0);
  int MoveRight(int unit = 1, int count = 1, int extend = 0);
  // MoveUp/MoveDown with unit 4 move by paragraphs (no layout: lines are paragraphs).
  int MoveUp(int unit = 5, int count = 1, int extend = 0);
  int MoveDown(int unit = 5, int count = 1, int extend = 0);
  // To the start of the paragraph behind the selection's last, as the user's
  // Ctrl+Down goes: past a row's end and the cells a merge down takes in, as
  // Move goes. 5941 where no paragraph follows.
  void GoToNextParagraph();
  int HomeKey(int unit = 6, int extend = 0);
  int EndKey(int unit = 6, int extend = 0);

  void Paste();
  // PageSetup of the section holding the start.
  word::PageSetup PageSetup() const;
  // Text direction inside a frame or text box (2: upward).
  int Orientation() const;
  void SetOrientation(int v);
  // Captions (caption label, title after the number, position 0 above 1 below).
  void InsertCaption(const word::Text& label, const word::Text& title = u"", int position = 1);

  // A formula (model/formulas.h): at an insertion point, one that what is
  // typed next goes into until the cursor leaves it (in a formula, that
  // one); over text of one paragraph, the text becomes one, with the
  // formulas it holds or touches (typed here, or inline ones of a file).
  // Refused (4605) over anything else: a mark, a tab, a break, another object.
  void InsertFormula();

  // The fields with an empty result that the insertion point stands behind:
  // a field added at the selection leaves it behind that field, so that text
  // typed next goes behind it. Any edit or move ends it.
  std::vector<std::shared_ptr<model::Anchor>> FieldsInFront() const;
  void SetFieldsInFront(std::vector<std::shared_ptr<model::Anchor>> fields);

 private:
  std::vector<const model::Anchor*> FieldsInFrontRaw() const;
  // An insertion point in a cell that a merge down takes in goes to the end
  // of the merge's first cell, where what is typed shows; true when it moved.
  bool StandInTheCellReadersSee();

  std::vector<std::weak_ptr<model::Anchor>> inFront_;
  std::uint64_t inFrontVersion_ = 0;
  int inFrontAt_ = -1;
};

}  // namespace word
