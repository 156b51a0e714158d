#include "word/model/footnotes.h"

#include <algorithm>
#include <iterator>

#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/error.h"
#include "word/model/model_data.h"

namespace word {

namespace {

std::vector<model::FootnoteData*> InOrder(word::Document* doc, const std::shared_ptr<model::Anchor>& scope) {
  std::vector<model::FootnoteData*> out;
  for (auto& f : doc->Data().footnotes) {
    const auto& a = *f->reference;
    if (scope && (a.story != scope->story || a.Start() < scope->Start() || a.End() > scope->End())) continue;
    out.push_back(f.get());
  }
  std::stable_sort(out.begin(), out.end(),
                   [](auto* a, auto* b) { return a->reference->Start() < b->reference->Start(); });
  return out;
}

// Puts mark in place of [start, end) of s: in front of the old mark, in its
// format, so that what stands at either side of it stays there. own, the
// reference, spans the new mark afterwards.
void ReplaceMark(model::Editor& ed, model::Story& s, int start, int end, const word::Text& mark,
                 model::Anchor* own = nullptr) {
  if (static_cast<int>(mark.size()) == end - start && ed.Overwrite(s, start, mark, s.FmtAt(start))) return;
  ed.ReplaceInFront(s, start, end, mark, s.FmtAt(start), own);
}

// The copy of the mark that starts the footnote's text, and the mark kept.
void SetTextMark(model::Editor& ed, model::FootnoteData& f, const word::Text& mark) {
  auto& t = *f.text;
  if (t.Slice(0, static_cast<int>(f.mark.size())) == f.mark) {
    ReplaceMark(ed, t, 0, static_cast<int>(f.mark.size()), mark);
  } else {
    ed.Insert(t, 0, mark, t.FmtAt(0));
  }
  f.mark = mark;
  // A mark of its own: readers show it as written, no longer a number of theirs.
  f.numbered = false;
}

}  // namespace

Footnote::Footnote(word::Document* doc, model::FootnoteData* d) : doc_(doc), d_(d), reference_(d->reference) {}

model::FootnoteData& Footnote::D() const {
  if (!reference_ || reference_->dead) Raise(err::kMemberMissing);
  return *d_;
}

int Footnote::Index() const {
  D();
  auto v = InOrder(doc_, nullptr);
  return static_cast<int>(std::find(v.begin(), v.end(), d_) - v.begin()) + 1;
}

word::Range Footnote::Range() const {
  auto& s = *D().text;
  int from = std::min(static_cast<int>(d_->mark.size()), s.Size() - 1);
  return word::Range(doc_, &s, from, s.Size() - 1);
}

word::Range Footnote::Reference() const {
  auto& a = *D().reference;
  return word::Range(doc_, a.story, a.Start(), a.End());
}

void Footnote::SetReferenceMark(const word::Text& mark) {
  auto& f = D();
  if (mark.empty()) Raise(err::kInvalidArgument);
  auto& ed = doc_->Editor();
  auto& ref = *f.reference;
  ReplaceMark(ed, *ref.story, ref.Start(), ref.End(), mark, &ref);
  SetTextMark(ed, f, mark);
  ed.Record(u"Footnote mark");
}

void Footnotes::SetReferenceMarks(const std::vector<std::pair<Footnote, word::Text>>& marks) const {
  for (const auto& [note, mark] : marks) {
    note.D();
    if (mark.empty()) Raise(err::kInvalidArgument);
  }
  auto& ed = doc_->Editor();
  // The marks in the text and their copies in the footnotes' texts: one of the
  // same width is written over the old one, the others go in one pass over
  // each story's anchors.
  std::vector<model::Editor::SpanText> spans;
  std::vector<std::shared_ptr<model::Anchor>> copies;  // the copies' spans, held through the pass
  auto replace = [&](model::Anchor& own, const word::Text& mark) {
    auto& s = *own.story;
    if (static_cast<int>(mark.size()) != own.End() - own.Start() || !ed.Overwrite(s, own.Start(), mark, s.FmtAt(own.Start())))
      spans.push_back({&own, mark, s.FmtAt(own.Start())});
  };
  for (const auto& [note, mark] : marks) {
    auto& f = note.D();
    replace(*f.reference, mark);
    auto& t = *f.text;
    const int copy = static_cast<int>(f.mark.size());
    if (t.Slice(0, copy) == f.mark) {
      copies.push_back(ed.NewAnchor(&t, 0, copy));
      replace(*copies.back(), mark);
    } else {
      ed.Insert(t, 0, mark, t.FmtAt(0));
    }
    f.mark = mark;
    f.numbered = false;
  }
  ed.ReplaceSpans(std::move(spans));
  ed.Record(u"Footnote mark");
}

void Footnote::Delete() {
  auto r = Reference();
  doc_->Editor().Delete(r.StoryRef(), r.Start(), r.End());
  std::erase_if(doc_->Data().footnotes, [&](auto& f) { return f.get() == d_; });
  reference_->dead = true;
}

int Footnotes::Count() const { return static_cast<int>(InOrder(doc_, scope_).size()); }

std::vector<Footnote> Footnotes::All() const {
  std::vector<Footnote> out;
  for (auto* f : InOrder(doc_, scope_)) out.emplace_back(doc_, f);
  return out;
}

Footnote Footnotes::Item(int index) const {
  auto v = InOrder(doc_, scope_);
  if (index < 1 || index > static_cast<int>(v.size())) Raise(err::kMemberMissing);
  return Footnote(doc_, v[static_cast<std::size_t>(index) - 1]);
}

Footnote Footnotes::Add(const word::Range& range, const word::Text& mark, const word::Text& text) {
  if (&range.Parent() != doc_) Raise(err::kInvalidArgument);
  auto& data = doc_->Data();
  auto& s = range.StoryRef();
  if (&s != &data.main) Raise(err::kFootnoteNotAllowed);
  if (mark.empty()) Raise(err::kInvalidArgument);
  auto& ed = doc_->Editor();
  int p = range.Start();
  if (range.End() > p) ed.Delete(s, p, range.End());
  // A reference mark is one piece: a place inside one (a mark such as "12）"
  // has room for the cursor) means the place behind it. The footnotes stand
  // in the order of their references, so only the last one in front of p can
  // hold it.
  auto& notes = data.footnotes;
  auto startsBefore = [](int q) {
    return [q](const std::unique_ptr<model::FootnoteData>& f) { return f->reference->Start() < q; };
  };
  auto behind = std::partition_point(notes.begin(), notes.end(), startsBefore(p));
  if (behind != notes.begin()) {
    const model::Anchor& a = *(*std::prev(behind))->reference;
    if (a.story == &s && a.Start() < p && p < a.End()) p = a.End();
  }
  model::StyleData* refStyle = model::FindStyle(data, u"脚注引用");
  FontProps markFont = refStyle ? ed.StyleFont(refStyle) : FontProps{};
  FontProps sup;
  sup.superscript = markFont.superscript.value_or(1);
  std::uint32_t markFmt = ed.Intern(sup);
  p = ed.Insert(s, p, mark, markFmt);
  auto f = std::make_unique<model::FootnoteData>();
  f->mark = mark;
  f->reference = ed.NewAnchor(&s, p, p + static_cast<int>(mark.size()), model::AnchorKind::Atomic);
  f->text = std::make_unique<model::Story>();
  f->text->type = 2;
  f->text->Append(mark, markFmt);
  f->text->Append(text + word::Text(1, model::kParagraphMark), 0);
  model::ParaData para;
  para.style = model::FindStyle(data, u"脚注文本");
  if (!para.style) para.style = ed.NormalStyle();
  f->text->AppendPara(para);
  // In front of the references the mark pushed on.
  model::FootnoteData* added = f.get();
  notes.insert(std::partition_point(notes.begin(), notes.end(), startsBefore(p)), std::move(f));
  ed.Record(u"Footnote");
  auto& sel = doc_->Selection();
  if (&sel.StoryRef() == &s && sel.Start() == p && sel.End() == p) sel.SetRange(p + static_cast<int>(mark.size()), p + static_cast<int>(mark.size()));
  return Footnote(doc_, added);
}

word::Range Footnotes::Separator() const {
  auto& data = doc_->Data();
  if (!data.footnoteSeparator) {
    auto s = std::make_unique<model::Story>();
    s->type = 12;
    s->Append(word::Text(10, u'\u2500') + word::Text(1, model::kParagraphMark), 0);
    model::ParaData p;
    p.style = doc_->Editor().NormalStyle();
    s->AppendPara(p);
    data.footnoteSeparator = std::move(s);
  }
  auto& s = *data.footnoteSeparator;
  return word::Range(doc_, &s, 0, s.Size() - 1);
}

int Footnotes::Location() const { return doc_->Data().footnoteOptions.location; }
void Footnotes::SetLocation(int v) { doc_->Data().footnoteOptions.location = v; }
int Footnotes::NumberingRule() const { return doc_->Data().footnoteOptions.numberingRule; }
void Footnotes::SetNumberingRule(int v) { doc_->Data().footnoteOptions.numberingRule = v; }
int Footnotes::StartingNumber() const { return doc_->Data().footnoteOptions.startingNumber; }
void Footnotes::SetStartingNumber(int v) { doc_->Data().footnoteOptions.startingNumber = v; }
int Footnotes::NumberStyle() const { return doc_->Data().footnoteOptions.numberStyle; }
void Footnotes::SetNumberStyle(int v) { doc_->Data().footnoteOptions.numberStyle = v; }

}  // namespace word
