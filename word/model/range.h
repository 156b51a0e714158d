#pragma once
// Range: a live span of one story of a document. Copying a Range gives an
// independent span at the same place; both follow later edits:
//  - insert n characters at p: every position q > p moves by n, q == p stays
//    (a range starting at p grows, one ending at p does not, a collapsed range
//    at p stays in front of the new text);
//  - delete [s, e): positions inside collapse to s, positions after move back.
// Positions and lengths count UTF-16 code units (word::Text).
#include <memory>
#include <optional>

#include "word/model/error.h"
#include "word/model/font.h"
#include "word/model/paragraph_format.h"
#include "word/model/text.h"

namespace word {

class Document;
class Style;
class Paragraphs;
class Sections;
class Bookmarks;
class Fields;
class Tables;
class Frames;
class ShapeRange;
class ListFormat;
class Find;
class Footnotes;
class Cells;
class Rows;
namespace model {
struct Anchor;
class Story;
}  // namespace model

class Range {
 public:
  Range(word::Document* doc, model::Story* story, int start, int end);
  Range(const Range& other);
  Range& operator=(const Range& other);
  Range(Range&&) noexcept = default;
  Range& operator=(Range&&) noexcept = default;
  ~Range();

  word::Document& Parent() const { return *doc_; }
  word::Document& Document() const { return *doc_; }
  int Start() const;
  int End() const;
  void SetStart(int v);
  void SetEnd(int v);
  void SetRange(int start, int end);
  int StoryType() const;
  // The text of the span (cell and row marks read as 13 7, as the word processor gives them).
  word::Text Text() const;
  // Replaces the span's text; the range then spans the new text.
  void SetText(const word::Text& t);
  // 0 to the end, 1 (or omitted) to the start.
  void Collapse(int direction = 1);
  // A copy of this span.
  Range Duplicate() const { return *this; }
  bool InRange(const Range& outer) const;
  bool IsEqual(const Range& other) const;

  // Inserting extends the range over the new text.
  void InsertAfter(const word::Text& t);
  void InsertBefore(const word::Text& t);
  void InsertParagraphAfter();
  void InsertParagraphBefore();
  void InsertParagraph();
  // Deletes the span's text (a collapsed range deletes nothing). Returns the
  // number of units deleted.
  int Delete();

  // Moves like the selection's Move (units 1 character, 4 paragraph, 8 section).
  int Move(int unit = 1, int count = 1);
  int MoveStart(int unit = 1, int count = 1);
  int MoveEnd(int unit = 1, int count = 1);
  // Extends the span to whole units (4 paragraph, 8 section, 6 story).
  int Expand(int unit);

  // Makes this span the selection of its document.
  void Select() const;

  word::Paragraphs Paragraphs() const;
  word::Sections Sections() const;
  word::Bookmarks Bookmarks() const;
  word::Fields Fields() const;
  word::Tables Tables() const;
  word::Frames Frames() const;
  word::ShapeRange ShapeRange() const;
  word::Footnotes Footnotes() const;
  word::Rows Rows() const;
  word::Cells Cells() const;
  word::Font Font() const;
  void SetFont(const word::Font& f);
  word::ParagraphFormat ParagraphFormat() const;
  void SetParagraphFormat(const word::ParagraphFormat& pf);
  word::ListFormat ListFormat() const;
  // The paragraphs of the span that carry a number or bullet.
  word::Paragraphs ListParagraphs() const;
  word::Find Find() const;

  // The paragraph style of the span's paragraphs; a Style that is "Nothing"
  // (its members raise 91) when they differ.
  word::Style Style() const;
  // Sets the paragraph style of every paragraph of the span (a character style
  // on the span's characters). By name: 5834 when the document has no such style.
  void SetStyle(const word::Text& name);
  void SetStyle(const word::Style& style);

  // Information(12): the start lies in a table; (2) section number of the end;
  // (3) page number (notional: one page per section).
  int Information(int type) const;

  // Clipboard: formatted content with styles, bookmarks and fields.
  void Copy() const;
  void Cut();
  // Replaces the span with the clipboard; the range then spans the pasted content.
  void Paste();

  // Layer internals.
  model::Anchor& AnchorRef() const { return *anchor_; }
  model::Story& StoryRef() const;
  const std::shared_ptr<model::Anchor>& AnchorPtr() const { return anchor_; }

 protected:
  word::Document* doc_;
  std::shared_ptr<model::Anchor> anchor_;
};

}  // namespace word
