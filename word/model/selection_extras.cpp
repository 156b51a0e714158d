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

int Selection::Orientation() const {
  auto& s = *anchor_->story;
  for (auto& sh : doc_->Data().shapes)
    if (sh->text.get() == &s) return sh->textOrientation;
  int id = s.Para(Editor::ParaIndexAt(s, anchor_->Start())).frameId;
  if (id) return doc_->Data().frames.at(id).orientation;
  return 0;
}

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
  CaptionLabel l = labels.Item(label);  // 5941 for an unknown label
  auto& ed = doc_->Editor();
  auto& s = *anchor_->story;
  StandInTheCellReadersSee();
  auto [a, b] = Editor::ParaSpan(s, anchor_->Start(), anchor_->End());
  int p;
  bool emptyHere = anchor_->Start() == anchor_->End() && Editor::ParaStart(s, a) == s.ParaEnd(a) - 1;
  if (emptyHere) {
    p = Editor::ParaStart(s, a);  // not behind the story's final mark, where a whole selection ends
  } else if (position == 0) {
    p = Editor::ParaStart(s, a);
    p = ed.Insert(s, p, word::Text(1, model::kParagraphMark), ed.MarkFormat(s, p));
  } else {
    // Behind a row the new paragraph follows the row (text never goes into its end mark).
    int mark = s.ParaEnd(b) - 1;
    p = ed.Insert(s, mark, word::Text(1, model::kParagraphMark), ed.MarkFormat(s, mark)) + 1;
  }
  word::Range(doc_, &s, p, p).SetStyle(u"题注");
  word::Text lead = label + u" ";
  ed.Insert(s, p, lead, ed.InsertionFormat(s, p));
  int at = p + static_cast<int>(lead.size());
  static const char16_t* kFormats[] = {u"ARABIC", u"ROMAN", u"roman", u"ALPHABETIC", u"alphabetic"};
  int style = l.NumberStyle();
  word::Text code = u"SEQ " + label + u" \\* " + (style >= 0 && style <= 4 ? kFormats[style] : u"ARABIC");
  SetRange(at, at);
  // The number's anchor outlives its field, should a later update take the field along.
  const std::shared_ptr<model::Anchor> number = doc_->Fields().Add(word::Range(doc_, &s, at, at), -1, code).Data()->result;
  int afterNumber = number->End();
  if (!title.empty()) ed.Insert(s, afterNumber, title, ed.InsertionFormat(s, afterNumber));
  // Later captions of the label count on.
  if (&s == &doc_->Data().main) model::UpdateMainFields(*doc_);
  afterNumber = number->End();
  SetRange(afterNumber, afterNumber);
}

void Selection::InsertFormula() {
  auto& ed = doc_->Editor();
  auto& s = *anchor_->story;
  StandInTheCellReadersSee();
  const int a = anchor_->Start(), b = anchor_->End();
  // One formula for the place; one already there is not nested in another.
  std::map<std::uint32_t, std::uint32_t> inFormula;
  std::shared_ptr<const model::KeptXml> formula;
  auto formatIn = [&](std::uint32_t id) {
    auto [at, added] = inFormula.try_emplace(id, id);
    if (!added) return at->second;
    FontProps f = ed.FontAt(id);
    if (model::IsFormula(f.wrapper.get())) return at->second;
    if (!formula || formula->outer != f.wrapper) formula = model::NewFormula(f.wrapper);
    f.wrapper = formula;
    return at->second = ed.Intern(f);
  };
  if (a == b) {
    ed.SetPendingFormat(s, a, formatIn(ed.InsertionFormat(s, a)));
    return;
  }
  for (int i = a; i < b; ++i) {
    const char16_t c = s.CharAt(i);
    if (c == model::kParagraphMark || c == model::kCellMark || c == model::kBreakChar || c == model::kObjectChar)
      Raise(err::kNotAvailable, u"公式只能由同一段中的文字组成：所选内容含有段落标记、表格或对象。");
  }
  for (int i = a; i < b; ++i) s.SetFmt(i, formatIn(s.FmtAt(i)));
  ed.Touch();
  ed.Record(u"Formula");
}

}  // namespace word
