/*
 * Implements Range as a span of one story, held through an anchor that the document's editor
 * creates and keeps in place as text changes. Each Range gets its own anchor from the editor, so a
 * copy starts at the same story and positions but moves on its own. The position setters clamp
 * into [0, story size] and keep start no greater than end. Text changes go through the editor's
 * Delete and Insert, and the anchor is then reset over the new text. Formatting and collection
 * objects are built from the story and positions or are handed the anchor.
 */
#include "word/model/range.h"

#include <algorithm>

#include "word/model/bookmarks.h"
#include "word/model/document.h"
#include "word/model/model_data.h"
#include "word/model/editor.h"
#include "word/model/enums.h"
#include "word/model/error.h"
#include "word/model/field_codes.h"
#include "word/model/format_targets.h"
#include "word/model/merged_cells.h"
#include "word/model/movement.h"
#include "word/model/paragraphs.h"
#include "word/model/sections.h"
#include "word/model/style_application.h"
#include "word/model/styles.h"

namespace word {

namespace {

// The format of text put at p: that of the place it goes to, which for p in a
// cell that a merge down takes in is the end of the merge's first cell.
std::uint32_t FormatOfTextPut(word::Document& doc, model::Story& s, int p) {
  return doc.Editor().InsertionFormat(s, model::EndOfMergesFirstCell(doc.Data(), s, p));
}

}  // namespace

// Start is clamped into [0, size] first and end into [start, size], so a reversed pair collapses
// at start: with size 10, (7, 3) gives 7..7 and (-2, 15) gives 0..10.
Range::Range(word::Document* doc, model::Story* story, int start, int end) : doc_(doc) {
  int size = story->Size();
  start = std::clamp(start, 0, size);
  end = std::clamp(end, start, size);
  anchor_ = doc->Editor().NewAnchor(story, start, end);
}

// A fresh anchor is made rather than sharing o's, so later SetStart or Collapse on one range
// leaves the other where it was.
Range::Range(const Range& o) : doc_(o.doc_) {
  anchor_ = doc_->Editor().NewAnchor(o.anchor_->story, o.anchor_->Start(), o.anchor_->End());
}

// The self check avoids making a needless anchor; otherwise the old anchor pointer is dropped for
// a new one at o's story and positions.
Range& Range::operator=(const Range& o) {
  if (this != &o) {
    doc_ = o.doc_;
    anchor_ = doc_->Editor().NewAnchor(o.anchor_->story, o.anchor_->Start(), o.anchor_->End());
  }
  return *this;
}

Range::~Range() = default;

model::Story& Range::StoryRef() const { return *anchor_->story; }

int Range::Start() const { return anchor_->Start(); }
int Range::End() const { return anchor_->End(); }

// When the new start passes the end, the end follows it: with size 10, range 2..5 and SetStart(8)
// gives 8..8.
void Range::SetStart(int v) {
  int size = anchor_->story->Size();
  anchor_->SetStart(std::clamp(v, 0, size));
  if (anchor_->End() < anchor_->Start()) anchor_->SetEnd(anchor_->Start());
}

// When the new end falls before the start, the start follows it: range 4..6 and SetEnd(1) gives
// 1..1.
void Range::SetEnd(int v) {
  int size = anchor_->story->Size();
  anchor_->SetEnd(std::clamp(v, 0, size));
  if (anchor_->Start() > anchor_->End()) anchor_->SetStart(anchor_->End());
}

// Unlike the constructor, a reversed pair is swapped rather than collapsed, so (7, 3) gives 3..7.
void Range::SetRange(int start, int end) {
  if (end < start) std::swap(start, end);
  int size = anchor_->story->Size();
  anchor_->Set(std::clamp(start, 0, size), std::clamp(end, 0, size));
}

int Range::StoryType() const { return anchor_->story->type; }

// When no cell mark is present, the slice is returned unchanged; otherwise a paragraph mark is put
// before each cell mark, so the result grows by one unit per cell and its offsets no longer match
// story positions.
word::Text Range::Text() const {
  const word::Text span = anchor_->story->Slice(anchor_->Start(), anchor_->End());
  if (span.find(model::kCellMark) == word::Text::npos) return span;
  word::Text out;
  out.reserve(span.size());
  for (char16_t c : span) {
    if (c == model::kCellMark) out.push_back(model::kParagraphMark);
    out.push_back(c);
  }
  return out;
}

void Range::SetText(const word::Text& t) {
  auto& ed = doc_->Editor();
  auto& s = *anchor_->story;
  int start = anchor_->Start();
  // The format is taken before the old text is deleted, from the place the new text goes.
  std::uint32_t fmt = FormatOfTextPut(*doc_, s, start);
  ed.Delete(s, start, anchor_->End());
  // Insert returns where the text actually went, which can differ from start, so the anchor is set
  // from p.
  int p = ed.Insert(s, start, t, fmt);
  anchor_->Set(p, p + static_cast<int>(t.size()));
}

// Any direction other than kCollapseEnd collapses to the start.
void Range::Collapse(int direction) {
  if (direction == wd::kCollapseEnd)
    anchor_->SetStart(anchor_->End());
  else
    anchor_->SetEnd(anchor_->Start());
}

// Both ranges must be in the same story; shared edges count as inside, so a collapsed range at o's
// end is in o.
bool Range::InRange(const Range& o) const {
  return anchor_->story == o.anchor_->story && anchor_->Start() >= o.anchor_->Start() && anchor_->End() <= o.anchor_->End();
}

bool Range::IsEqual(const Range& o) const {
  return anchor_->story == o.anchor_->story && anchor_->Start() == o.anchor_->Start() && anchor_->End() == o.anchor_->End();
}

void Range::InsertAfter(const word::Text& t) {
  auto& ed = doc_->Editor();
  int start = anchor_->Start();
  int p = ed.Insert(*anchor_->story, anchor_->End(), t, FormatOfTextPut(*doc_, *anchor_->story, anchor_->End()));
  // The start stays unless the text landed before it; e.g. range 2..5 with "ab" put at 5 gives
  // 2..7.
  anchor_->Set(std::min(start, p), p + static_cast<int>(t.size()));
}

void Range::InsertBefore(const word::Text& t) {
  auto& ed = doc_->Editor();
  const int start = anchor_->Start(), len = anchor_->End() - start, n = static_cast<int>(t.size());
  int p = ed.Insert(*anchor_->story, start, t, FormatOfTextPut(*doc_, *anchor_->story, start));
  // Text that went elsewhere (into the cell a merge down shows in place of
  // the one the range began in) is held with what lies up to the range's end.
  anchor_->Set(p, p == start || len == 0 ? p + n + len : std::max(p + n, anchor_->End()));
}

void Range::InsertParagraphAfter() { InsertAfter(word::Text(1, model::kParagraphMark)); }
void Range::InsertParagraphBefore() { InsertBefore(word::Text(1, model::kParagraphMark)); }
// The span is replaced by a single paragraph mark, which the range then covers.
void Range::InsertParagraph() { SetText(word::Text(1, model::kParagraphMark)); }

// Returns 1 for any non-empty span, however many characters go.
int Range::Delete() {
  if (anchor_->Start() >= anchor_->End()) return 0;
  doc_->Editor().Delete(*anchor_->story, anchor_->Start(), anchor_->End());
  return 1;
}

// The movement logic lives in MoveSpan and MoveEdge; the start and end variants differ only in
// their last argument.
int Range::Move(int unit, int count) { return model::MoveSpan(*doc_, *anchor_, unit, count, false); }
int Range::MoveStart(int unit, int count) { return model::MoveEdge(*doc_, *anchor_, unit, count, true); }
int Range::MoveEnd(int unit, int count) { return model::MoveEdge(*doc_, *anchor_, unit, count, false); }
int Range::Expand(int unit) { return model::ExpandSpan(*doc_, *anchor_, unit); }

void Range::Select() const { doc_->Selection().SetTo(*this); }

word::Paragraphs Range::Paragraphs() const {
  return word::Paragraphs(doc_, anchor_->story, anchor_->Start(), anchor_->End());
}

word::Paragraphs Range::ListParagraphs() const {
  return word::Paragraphs(doc_, anchor_->story, anchor_->Start(), anchor_->End(), true);
}

word::Sections Range::Sections() const {
  auto& ed = doc_->Editor();
  // The text of another story lies in the section that shows it.
  if (anchor_->story != &doc_->Data().main) {
    const int showing = model::SectionOfStory(*doc_, *anchor_->story, anchor_->Start()) + 1;
    return word::Sections(doc_, showing, showing);
  }
  int a = ed.SectionIndexAt(anchor_->Start());
  // End - 1 takes the section of the last character, so a span ending exactly at a section's start
  // is not counted in it; the max keeps a collapsed range at 0 from looking at -1.
  int b = ed.SectionIndexAt(std::max(anchor_->Start(), anchor_->End() - 1));
  return word::Sections(doc_, a + 1, b + 1);
}

word::Bookmarks Range::Bookmarks() const { return word::Bookmarks(doc_, anchor_); }

word::Font Range::Font() const { return word::Font(model::SpanFont(doc_, anchor_)); }
void Range::SetFont(const word::Font& f) { Font().Apply(f.Props()); }

word::ParagraphFormat Range::ParagraphFormat() const {
  return word::ParagraphFormat(model::SpanPara(doc_, anchor_));
}
void Range::SetParagraphFormat(const word::ParagraphFormat& pf) { ParagraphFormat().Apply(pf.Props()); }

// A default Style is returned as soon as any paragraph of the span has a style different from the
// first paragraph's.
word::Style Range::Style() const {
  const auto& s = *anchor_->story;
  auto [a, b] = model::Editor::ParaSpan(s, anchor_->Start(), anchor_->End());
  model::StyleData* st = s.Para(a).style;
  for (int k = a + 1; k <= b; ++k)
    if (s.Para(k).style != st) return word::Style();
  return word::Style(doc_, st);
}

void Range::SetStyle(const word::Text& name) {
  model::StyleData* st = model::FindStyle(doc_->Data(), name);
  // An unknown name raises kNameMissing before anything changes.
  if (!st) Raise(err::kNameMissing);
  SetStyle(word::Style(doc_, st));
}

void Range::SetStyle(const word::Style& style) {
  model::StyleData* st = style.Data();  // raises 91 for Nothing
  auto& ed = doc_->Editor();
  auto& s = *anchor_->story;
  // A style of type 2 is applied only as font properties on the span's characters; the paragraphs
  // keep their style.
  if (st->type == 2) {
    Font().Apply(ed.StyleFont(st));
    return;
  }
  auto [a, b] = model::Editor::ParaSpan(s, anchor_->Start(), anchor_->End());
  // Each paragraph the span touches loses its paragraph format and list membership with the new
  // style; Touch and Record run once after the loop.
  for (int k = a; k <= b; ++k) {
    auto& p = s.Para(k);
    p.style = st;
    p.paraFormat = 0;
    p.listId = 0;
    p.listLevel = 0;
    model::DropMostlyDirectFont(ed, s, k);
  }
  ed.Touch();
  ed.Record(u"Style");
}

// Type 12 tests only the paragraph holding the start. Types 2 and 3 give the same section number:
// for the main story, the section holding the end position itself (not End - 1 as Sections uses).
// Any other type raises kInvalidArgument.
int Range::Information(int type) const {
  const auto& s = *anchor_->story;
  auto& ed = doc_->Editor();
  switch (type) {
    case 12:
      return s.Para(model::Editor::ParaIndexAt(s, anchor_->Start())).tableId != 0 ? 1 : 0;
    case 2:
    case 3:
      if (anchor_->story != &doc_->Data().main) return model::SectionOfStory(*doc_, *anchor_->story, anchor_->Start()) + 1;
      return ed.SectionIndexAt(anchor_->End()) + 1;
    default:
      Raise(err::kInvalidArgument);
  }
}

}  // namespace word

namespace word {

word::ListFormat Range::ListFormat() const { return word::ListFormat(*this); }

}  // namespace word
