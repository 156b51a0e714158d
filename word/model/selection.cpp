#include "word/model/selection.h"

#include <algorithm>

#include "word/model/document.h"
#include "word/model/model_data.h"
#include "word/model/editor.h"
#include "word/model/enums.h"
#include "word/model/error.h"
#include "word/model/formulas.h"
#include "word/model/merged_cells.h"
#include "word/model/movement.h"
#include "word/model/paragraphs.h"
#include "word/model/sections.h"

namespace word {

using model::Editor;

// The cursor never stands on a row's end mark, nor in a cell that a merge
// down takes in: there it stands at the end of the merge's first cell, the
// cell a reader sees in that place. Whatever moves it ends typing in a formula.
static void StandWhereACursorMay(word::Document& doc, model::Anchor& a) {
  doc.Editor().LeaveFormula();
  if (a.Start() != a.End()) return;
  a.SetCollapsed(model::EndOfMergesFirstCell(doc.Data(), *a.story, model::OffRowEnd(*a.story, a.Start())));
}

Selection::Selection(word::Document* doc) : word::Range(doc, &doc->Data().main, 0, 0) {}

word::Range Selection::Range() const {
  return word::Range(doc_, anchor_->story, anchor_->Start(), anchor_->End());
}

void Selection::SetTo(const word::Range& r) {
  if (&r.Parent() != doc_) Raise(err::kInvalidArgument);
  doc_->Editor().MoveAnchor(anchor_, &r.StoryRef());
  anchor_->Set(r.Start(), r.End());
  StandWhereACursorMay(*doc_, *anchor_);
}

bool Selection::StandInTheCellReadersSee() {
  const int was = anchor_->Start();
  if (anchor_->End() == was) anchor_->SetCollapsed(model::EndOfMergesFirstCell(doc_->Data(), *anchor_->story, was));
  return anchor_->Start() != was;
}

void Selection::Collapse(int direction) {
  word::Range::Collapse(direction);
  int last = anchor_->story->Size() - 1;
  if (anchor_->Start() > last) anchor_->SetCollapsed(std::max(0, last));
  StandWhereACursorMay(*doc_, *anchor_);
}

// CR LF, a lone CR and a lone LF each give one paragraph mark.
static word::Text Normalised(const word::Text& t) {
  word::Text out;
  out.reserve(t.size());
  for (std::size_t i = 0; i < t.size(); ++i) {
    char16_t c = t[i];
    if (c == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n') ++i;
    if (c == u'\n') c = u'\r';
    out.push_back(c);
  }
  return out;
}

std::vector<std::shared_ptr<model::Anchor>> Selection::FieldsInFront() const {
  std::vector<std::shared_ptr<model::Anchor>> out;
  const model::Anchor& here = *anchor_;
  if (inFrontVersion_ != doc_->Editor().Version() || here.Start() != here.End() || here.Start() != inFrontAt_) return out;
  for (const auto& weak : inFront_) {
    auto a = weak.lock();
    if (a && !a->dead && a->story == here.story && a->Start() == here.Start() && a->End() == here.Start())
      out.push_back(std::move(a));
  }
  return out;
}

void Selection::SetFieldsInFront(std::vector<std::shared_ptr<model::Anchor>> fields) {
  inFront_.assign(fields.begin(), fields.end());
  inFrontVersion_ = doc_->Editor().Version();
  inFrontAt_ = anchor_->Start();
}

std::vector<const model::Anchor*> Selection::FieldsInFrontRaw() const {
  std::vector<const model::Anchor*> out;
  for (const auto& a : FieldsInFront()) out.push_back(a.get());
  return out;
}

void Selection::TypeText(const word::Text& t) {
  auto& ed = doc_->Editor();
  auto& s = *anchor_->story;
  std::uint32_t fmt = ed.InsertionFormat(s, anchor_->Start());
  const auto behind = FieldsInFront();  // kept alive while typing
  const auto raw = FieldsInFrontRaw();
  if (anchor_->End() > anchor_->Start()) ed.Delete(s, anchor_->Start(), anchor_->End());
  if (StandInTheCellReadersSee()) fmt = ed.InsertionFormat(s, anchor_->Start());
  word::Text text = Normalised(t);
  int p = ed.Insert(s, anchor_->Start(), text, fmt, false, raw);
  anchor_->SetCollapsed(p + static_cast<int>(text.size()));
  // Typing in a formula goes on in it, at its end too, until the cursor
  // leaves (or a tab or a break typed ends it).
  const std::uint32_t last = text.empty() ? fmt : s.FmtAt(anchor_->Start() - 1);
  if (model::IsFormula(ed.FontAt(last).wrapper.get())) ed.SetPendingFormat(s, anchor_->Start(), last);
}

void Selection::TypeParagraph() {
  auto& ed = doc_->Editor();
  auto& s = *anchor_->story;
  if (anchor_->End() > anchor_->Start()) doc_->Editor().Delete(s, anchor_->Start(), anchor_->End());
  StandInTheCellReadersSee();
  int p = anchor_->Start();
  int k = Editor::ParaIndexAt(s, p);
  bool atEnd = p == s.ParaEnd(k) - 1;
  const auto behind = FieldsInFront();  // kept alive while typing
  const auto raw = FieldsInFrontRaw();
  p = ed.Insert(s, p, word::Text(1, model::kParagraphMark), ed.MarkFormat(s, p), false, raw);
  if (atEnd) {
    // The new paragraph is the one after the inserted mark.
    auto& next = s.Para(k + 1);
    model::StyleData* st = next.style;
    model::StyleData* follow = st && st->next ? st->next : st;
    if (follow != st) {
      next.style = follow;
      next.paraFormat = 0;
      next.listId = 0;
      next.listLevel = 0;
    }
  }
  anchor_->SetCollapsed(p + 1);
}

void Selection::TypeBackspace() {
  if (anchor_->End() > anchor_->Start()) {
    doc_->Editor().Delete(*anchor_->story, anchor_->Start(), anchor_->End());
  } else if (anchor_->Start() > 0) {
    auto& ed = doc_->Editor();
    auto& s = *anchor_->story;
    const std::uint32_t gone = s.FmtAt(anchor_->Start() - 1);
    ed.Delete(s, anchor_->Start() - 1, anchor_->Start());
    // Taking back what was typed in a formula, the cursor stays in it.
    if (model::IsFormula(ed.FontAt(gone).wrapper.get())) ed.SetPendingFormat(s, anchor_->Start(), gone);
  }
}

void Selection::InsertAfter(const word::Text& t) { word::Range::InsertAfter(Normalised(t)); }
void Selection::InsertBefore(const word::Text& t) { word::Range::InsertBefore(Normalised(t)); }
void Selection::InsertParagraphAfter() { word::Range::InsertParagraphAfter(); }

void Selection::InsertBreak(int type) {
  auto& ed = doc_->Editor();
  auto& s = *anchor_->story;
  switch (type) {
    case 2:
    case 3:
    case 4:
    case 5: {
      if (&s != &doc_->Data().main) RaiseWrongStory();
      int p = anchor_->Start();
      int len = anchor_->End() - anchor_->Start();
      ed.InsertSectionBreak(p, type);
      anchor_->Set(p + 1, p + 1 + len);
      break;
    }
    case 6:
    case 7:
    case 8: {
      word::Text c(1, type == 6 ? model::kLineBreakChar : model::kBreakChar);
      TypeText(c);
      break;
    }
    default:
      Raise(err::kInvalidArgument);
  }
}

int Selection::Delete(int unit, int count) {
  auto& s = *anchor_->story;
  if (anchor_->End() > anchor_->Start()) {
    doc_->Editor().Delete(s, anchor_->Start(), anchor_->End());
    return 1;
  }
  if (count == 0) return 0;
  model::Anchor probe(anchor_->story, anchor_->Start(), anchor_->End(), anchor_->kind);
  int moved = model::MoveEdge(*doc_, probe, unit, count, count < 0);
  int a = std::min(probe.Start(), anchor_->Start()), b = std::max(probe.End(), anchor_->End());
  int before = s.Size();
  doc_->Editor().Delete(s, a, b);
  return before == s.Size() ? 0 : std::abs(moved);
}

// Forward by `unit` past a row's end mark and the cells that a merge down
// takes in, as parts of the one cell a reader sees, to the next place a
// reader sees.
static void PassCellsTakenIn(word::Document& doc, model::Anchor& a, int unit) {
  const model::Story& s = *a.story;
  for (;;) {
    a.SetCollapsed(model::OffRowEnd(s, a.Start()));
    const int at = a.Start();
    if (!model::InCellTakenIn(doc.Data(), s, at) || model::MoveSpan(doc, a, unit, 1, true) == 0 || a.Start() <= at)
      return;
  }
}

int Selection::Move(int unit, int count) {
  const int moved = model::MoveSpan(*doc_, *anchor_, unit, count, true);
  const model::Story& s = *anchor_->story;
  const model::DocData& d = doc_->Data();
  // A cell that a merge down takes in is passed, as part of the one cell a
  // reader sees; backward, so is a row's end mark, into the row's last cell.
  while (count < 0 && anchor_->Start() > 0 &&
         (model::OffRowEnd(s, anchor_->Start()) != anchor_->Start() || model::InCellTakenIn(d, s, anchor_->Start())))
    model::MoveSpan(*doc_, *anchor_, unit, -1, true);
  if (count > 0) PassCellsTakenIn(*doc_, *anchor_, unit);
  StandWhereACursorMay(*doc_, *anchor_);
  return moved;
}

void Selection::GoToNextParagraph() {
  const word::Range next = Range().Paragraphs().Last().Next().Range();
  anchor_->SetCollapsed(next.Start());
  PassCellsTakenIn(*doc_, *anchor_, wd::kParagraph);
  StandWhereACursorMay(*doc_, *anchor_);
}

int Selection::MoveStart(int unit, int count) { return word::Range::MoveStart(unit, count); }
int Selection::MoveEnd(int unit, int count) { return word::Range::MoveEnd(unit, count); }

int Selection::MoveLeft(int unit, int count, int extend) {
  if (extend) return -MoveStart(unit, -count);
  if (anchor_->End() > anchor_->Start() && unit == wd::kCharacter) {
    Collapse(wd::kCollapseStart);
    return count;
  }
  return -Move(unit, -count);
}

int Selection::MoveRight(int unit, int count, int extend) {
  if (extend) return MoveEnd(unit, count);
  if (anchor_->End() > anchor_->Start() && unit == wd::kCharacter) {
    Collapse(wd::kCollapseEnd);
    return count;
  }
  return Move(unit, count);
}

int Selection::MoveUp(int unit, int count, int extend) {
  if (unit == wd::kLine) unit = wd::kParagraph;  // no layout: a line is a paragraph
  if (extend) return -MoveStart(unit, -count);
  return -Move(unit, -count);
}

int Selection::MoveDown(int unit, int count, int extend) {
  if (unit == wd::kLine) unit = wd::kParagraph;
  if (extend) return MoveEnd(unit, count);
  return Move(unit, count);
}

int Selection::HomeKey(int unit, int extend) {
  auto& s = *anchor_->story;
  int target = unit == wd::kStory ? 0 : Editor::ParaStart(s, Editor::ParaIndexAt(s, anchor_->Start()));
  int moved = anchor_->Start() != target ? 1 : 0;
  anchor_->SetStart(target);
  if (!extend) anchor_->SetEnd(target);
  StandWhereACursorMay(*doc_, *anchor_);
  return moved;
}

int Selection::EndKey(int unit, int extend) {
  auto& s = *anchor_->story;
  int last = s.Size() - 1;
  int target = unit == wd::kStory ? last : s.ParaEnd(Editor::ParaIndexAt(s, anchor_->End())) - 1;
  int moved = anchor_->End() != target ? 1 : 0;
  anchor_->SetEnd(target);
  if (!extend) anchor_->SetStart(target);
  StandWhereACursorMay(*doc_, *anchor_);
  return moved;
}

void Selection::Paste() {
  StandInTheCellReadersSee();
  word::Range::Paste();
  anchor_->SetStart(anchor_->End());
  // Pasted in front of a row's end, the cursor stands off it as everywhere.
  StandWhereACursorMay(*doc_, *anchor_);
}

word::PageSetup Selection::PageSetup() const {
  auto secs = Sections();
  int first = secs.First().Index();
  return word::PageSetup(doc_, first, first + secs.Count() - 1);
}

}  // namespace word
