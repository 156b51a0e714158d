// Selection members that reach frames, text boxes, captions and formulas.
#include <map>
#include <memory>

#include "word/model/application.h"
#include "word/model/captions.h"
#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/error.h"
#include "word/model/field_codes.h"
#include "word/model/formulas.h"
#include "word/model/model_data.h"
#include "word/model/selection.h"

namespace word {

using model::Editor;

// In a text box's story the shape's own text orientation is returned. Otherwise the frame of the
// paragraph holding the start decides, and a frameId of 0 (no frame) gives 0.
int Selection::Orientation() const {
  auto& s = *anchor_->story;
  for (auto& sh : doc_->Data().shapes)
    if (sh->text.get() == &s) return sh->textOrientation;
  int id = s.Para(Editor::ParaIndexAt(s, anchor_->Start())).frameId;
  if (id) return doc_->Data().frames.at(id).orientation;
  return 0;
}

// In a text box's story only the shape's value changes. Otherwise every framed paragraph from the
// first to the last one the span touches gets v. Unframed paragraphs in between are skipped, so a
// span with no frame changes nothing.
void Selection::SetOrientation(int v) {
  auto& s = *anchor_->story;
  for (auto& sh : doc_->Data().shapes)
    if (sh->text.get() == &s) {
      sh->textOrientation = v;
      return;
    }
  auto [a, b] = Editor::ParaSpan(s, anchor_->Start(), anchor_->End());
  for (int k = a; k <= b; ++k) {
    int id = s.Para(k).frameId;
    if (id) doc_->Data().frames.at(id).orientation = v;
  }
}

void Selection::InsertCaption(const word::Text& label, const word::Text& title, int position) {
  auto& labels = doc_->App().CaptionLabels();
  // Looked up before any edit, so an unknown label raises with the document untouched.
  CaptionLabel l = labels.Item(label);  // 5941 for an unknown label
  auto& ed = doc_->Editor();
  auto& s = *anchor_->story;
  StandInTheCellReadersSee();
  auto [a, b] = Editor::ParaSpan(s, anchor_->Start(), anchor_->End());
  int p;
  // True for an insertion point in a paragraph holding only its mark. For example, a start of 10
  // and a ParaEnd of 11 put the mark at 10.
  bool emptyHere = anchor_->Start() == anchor_->End() && Editor::ParaStart(s, a) == s.ParaEnd(a) - 1;
  if (emptyHere) {
    p = Editor::ParaStart(s, a);  // not behind the story's final mark, where a whole selection ends
  } else if (position == 0) {
    p = Editor::ParaStart(s, a);
    // The new mark goes in front of the first paragraph's text, making the empty paragraph at p
    // that takes the caption.
    p = ed.Insert(s, p, word::Text(1, model::kParagraphMark), ed.MarkFormat(s, p));
  } else {
    // Behind a row the new paragraph follows the row (text never goes into its end mark).
    int mark = s.ParaEnd(b) - 1;
    // The returned position plus one stands behind the new mark, at the start of the new empty
    // paragraph.
    p = ed.Insert(s, mark, word::Text(1, model::kParagraphMark), ed.MarkFormat(s, mark)) + 1;
  }
  // The style goes on before any text is added, so the label and number are typed into an already
  // styled paragraph.
  word::Range(doc_, &s, p, p).SetStyle(u"题注");
  word::Text lead = label + u" ";
  ed.Insert(s, p, lead, ed.InsertionFormat(s, p));
  // The number's place: a label of five characters plus the space gives p + 6.
  int at = p + static_cast<int>(lead.size());
  static const char16_t* kFormats[] = {u"ARABIC", u"ROMAN", u"roman", u"ALPHABETIC", u"alphabetic"};
  int style = l.NumberStyle();
  // NumberStyle 0 to 4 picks a switch; any other value falls back to ARABIC. Style 1 with label L
  // gives "SEQ L \* ROMAN".
  word::Text code = u"SEQ " + label + u" \\* " + (style >= 0 && style <= 4 ? kFormats[style] : u"ARABIC");
  SetRange(at, at);
  // The number's anchor outlives its field, should a later update take the field along.
  const std::shared_ptr<model::Anchor> number = doc_->Fields().Add(word::Range(doc_, &s, at, at), -1, code).Data()->result;
  int afterNumber = number->End();
  if (!title.empty()) ed.Insert(s, afterNumber, title, ed.InsertionFormat(s, afterNumber));
  // Later captions of the label count on.
  if (&s == &doc_->Data().main) model::UpdateMainFields(*doc_);
  // Read again because the update can change the result's width, for example from 9 to 10.
  afterNumber = number->End();
  SetRange(afterNumber, afterNumber);
}

// At an insertion point only the pending format changes. Over text, the span is widened to whole
// formulas and checked as a whole before any character is restyled, so a refused selection leaves
// the text as it was.
void Selection::InsertFormula() {
  auto& ed = doc_->Editor();
  auto& s = *anchor_->story;
  StandInTheCellReadersSee();
  int a = anchor_->Start(), b = anchor_->End();
  // One formula for the place: text, and the formulas among it, whole.
  std::map<std::uint32_t, std::uint32_t> inFormula;
  std::shared_ptr<const model::KeptXml> formula;
  // Memoized per old format id. Runs with the same outer wrapper share one new formula, and a
  // formula's own wrapper is replaced by its outer, so formulas inside merge into the new one.
  auto formatIn = [&](std::uint32_t id) {
    auto [at, added] = inFormula.try_emplace(id, id);
    if (!added) return at->second;
    FontProps f = ed.FontAt(id);
    std::shared_ptr<const model::KeptXml> outer = f.wrapper;
    if (model::IsFormula(outer.get())) outer = outer->outer;
    if (!formula || formula->outer != outer) formula = model::NewFormula(outer);
    f.wrapper = formula;
    return at->second = ed.Intern(f);
  };
  if (a == b) {
    // Typing goes on in a formula the insertion point stands in.
    const std::uint32_t here = ed.InsertionFormat(s, a);
    ed.SetPendingFormat(s, a, model::IsFormula(ed.FontAt(here).wrapper.get()) ? here : formatIn(here));
    return;
  }
  auto formulaAt = [&](int i) {
    const model::KeptXml* w = ed.FontAt(s.FmtAt(i)).wrapper.get();
    return model::IsFormula(w) ? w : nullptr;
  };
  // Widening to whole formulas: a formula over 5..9 and a selection of 7..8 give a = 5 and b = 10.
  for (const model::KeptXml* f = formulaAt(a); f && a > 0 && formulaAt(a - 1) == f;) --a;
  for (const model::KeptXml* f = formulaAt(b - 1); f && b < s.Size() && formulaAt(b) == f;) ++b;
  for (int i = a; i < b; ++i) {
    const char16_t c = s.CharAt(i);
    const model::KeptXml* object = c == model::kObjectChar ? ed.FontAt(s.FmtAt(i)).object.get() : nullptr;
    const bool formulaObject = model::IsFormula(object) && model::FormulaContent(object->xml);
    if (c == model::kParagraphMark || c == model::kCellMark || model::EndsFormula(c) ||
        (c == model::kObjectChar && !formulaObject))
      Raise(err::kNotAvailable, u"公式只能由同一段中的文字组成：所选内容含有段落标记、制表符、换行符、表格或对象。");
  }
  for (int i = a; i < b; ++i) s.SetFmt(i, formatIn(s.FmtAt(i)));
  ed.Touch();
  ed.Record(u"Formula");
}

}  // namespace word
