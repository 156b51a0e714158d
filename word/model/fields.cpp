/*
 * Gives the Field and Fields objects over the document's list of field data. A Field wraps one
 * FieldData pointer: it reads or rewrites the code, recomputes the result span and removes the
 * field with its text. Fields picks the fields whose result span lies inside an optional scope
 * anchor and returns them main story first, then by start. Add replaces the range's text with a
 * new field, files it among the empty fields at that place, computes its result at once and, when
 * the selection stood on the range, moves the selection just behind it.
 */
#include "word/model/fields.h"

#include <algorithm>

#include "word/model/document.h"
#include "word/model/editor.h"
#include "word/model/error.h"
#include "word/model/field_codes.h"
#include "word/model/toc.h"

namespace word {

namespace {

// With no scope every field is kept; with one, only fields whose whole result span lies inside the
// scope's story and span.
std::vector<model::FieldData*> InScope(word::Document* doc, const std::shared_ptr<model::Anchor>& scope) {
  std::vector<model::FieldData*> out;
  // An empty field at the start of the paragraph behind the span belongs to
  // that paragraph's text, not to the span.
  const bool endsAtParagraphStart =
      scope && scope->End() > scope->Start() && scope->End() < scope->story->Size() &&
      scope->End() == model::Editor::ParaStart(*scope->story, model::Editor::ParaIndexAt(*scope->story, scope->End()));
  for (auto& f : doc->Data().fields) {
    const auto& a = *f->result;
    if (scope && (a.story != scope->story || a.Start() < scope->Start() || a.End() > scope->End())) continue;
    // Only an empty field at exactly the scope's end is dropped here; a non-empty field starting
    // there already fails the end check above.
    if (endsAtParagraphStart && a.Start() == scope->End() && a.End() == scope->End()) continue;
    out.push_back(f.get());
  }
  // Fields of the main story sort in front of all others; within one story they sort by start, and
  // stable_sort keeps list order among equal starts.
  std::stable_sort(out.begin(), out.end(), [doc](model::FieldData* a, model::FieldData* b) {
    bool am = a->result->story == &doc->Data().main, bm = b->result->story == &doc->Data().main;
    if (am != bm) return am;
    if (a->result->story != b->result->story) return false;
    return a->result->Start() < b->result->Start();
  });
  return out;
}

}  // namespace

word::Text Field::Code() const { return d_->code; }

// The code is balanced before it is stored, and the type is taken from the stored code, so Type
// follows it; the result stays as it is until Update.
void Field::SetCode(const word::Text& code) {
  d_->code = model::BalancedFieldCode(code);
  d_->type = model::FieldTypeOf(d_->code);
}

int Field::Type() const { return d_->type; }

word::Range Field::Result() const {
  return word::Range(doc_, d_->result->story, d_->result->Start(), d_->result->End());
}

void Field::Update() {
  model::FieldContext context(*doc_);
  // A SEQ field's number counts the fields of its sequence in front of it,
  // in document order; no other result depends on the fields in front.
  auto isSeq = [](const model::FieldData& f) { return f.type == 12 || (f.type == -1 && model::FieldTypeOf(f.code) == 12); };
  // Only main-story SEQ fields need the fields in front of them; any other field goes straight to
  // its own result.
  if (d_->result->story == &doc_->Data().main && isSeq(*d_)) {
    const word::Text id = context.SeqOf(d_->code).id;
    std::vector<model::FieldData*> sequence;
    for (auto& f : doc_->Data().fields)
      if (f->result->story == d_->result->story && isSeq(*f) && (f->code == d_->code || context.SeqOf(f->code).id == id))
        sequence.push_back(f.get());
    std::stable_sort(sequence.begin(), sequence.end(), [](model::FieldData* a, model::FieldData* b) {
      return a->result->Start() < b->result->Start();
    });
    // The sequence members in front are passed, in document order, through the same context, and
    // the loop stops at this field; only this field's result is then written by SetFieldResult.
    for (auto* f : sequence) {
      if (f == d_) break;
      model::FieldResult(*f, context);
    }
  }
  model::SetFieldResult(*doc_, *d_, model::UpdatedResult(*d_, context));
}

void Field::Delete() {
  auto& fields = doc_->Data().fields;
  auto it = std::find_if(fields.begin(), fields.end(), [&](auto& f) { return f.get() == d_; });
  if (it == fields.end()) Raise(err::kMemberMissing);
  // The result anchor is held by this copy so that its span can still be deleted after the
  // FieldData is erased from the list.
  auto result = (*it)->result;
  fields.erase(it);
  doc_->Editor().Delete(*result->story, result->Start(), result->End());
}

void Field::Select() const { Result().Select(); }

int Fields::Count() const { return static_cast<int>(InScope(doc_, scope_).size()); }

Field Fields::Item(int index) const {
  auto v = InScope(doc_, scope_);
  // Indexes are 1-based: with three fields, 1 to 3 are valid and 0 or 4 raise kMemberMissing.
  if (index < 1 || index > static_cast<int>(v.size())) Raise(err::kMemberMissing);
  return Field(doc_, v[static_cast<std::size_t>(index) - 1]);
}

std::vector<Field> Fields::All() const {
  std::vector<Field> out;
  for (auto* f : InScope(doc_, scope_)) out.emplace_back(doc_, f);
  return out;
}

Field Fields::Add(const word::Range& range, int type, const word::Text& text, bool) {
  if (&range.Parent() != doc_) Raise(err::kInvalidArgument);
  word::Text code = model::BalancedFieldCode(text);
  // A known type builds the code from its keyword: keyword K with text "x" gives "K x", and empty
  // text gives just K. Only the type -1 path balances the text.
  if (type != -1) {
    word::Text k = model::FieldKeyword(type);
    if (k.empty()) Raise(err::kInvalidArgument);
    code = text.empty() ? k : k + u" " + text;
  }
  auto& ed = doc_->Editor();
  auto& s = range.StoryRef();
  int start = range.Start(), end = range.End();
  auto& sel = doc_->Selection();
  // The selection counts as standing here only when it covers exactly this range in this story.
  bool selectionHere = &sel.StoryRef() == &s && sel.Start() == start && sel.End() == end;
  auto behind = selectionHere ? sel.FieldsInFront() : std::vector<std::shared_ptr<model::Anchor>>{};
  // The old text goes first, so start is the insertion point for the new field.
  if (end > start) ed.Delete(s, start, end);
  auto f = std::make_unique<model::FieldData>();
  f->code = code;
  f->type = model::FieldTypeOf(code);
  // The result starts as an empty atomic anchor at the insertion point; Update fills it.
  f->result = ed.NewAnchor(&s, start, start, model::AnchorKind::Atomic);
  model::FieldData* added = f.get();
  // The field goes where typed text would: behind the empty fields at the
  // place that the insertion point stands behind, in front of the others.
  auto& fields = doc_->Data().fields;
  auto at = fields.end();
  // Where start ends a paragraph's text, the field goes to the end of the list; elsewhere it goes
  // in front of the first live empty field at start that the insertion point does not stand
  // behind.
  if (!model::Editor::EndsParagraphText(s, start)) {
    at = std::find_if(fields.begin(), fields.end(), [&](const std::unique_ptr<model::FieldData>& other) {
      const model::Anchor& a = *other->result;
      return a.story == &s && !a.dead && a.Start() == start && a.End() == start &&
             std::none_of(behind.begin(), behind.end(), [&](const auto& b) { return b.get() == &a; });
    });
  }
  fields.insert(at, std::move(f));
  Field field(doc_, added);
  // Update may grow the anchor, so the selection below is placed from the result's end as
  // computed.
  field.Update();
  ed.Record(u"Field");
  if (selectionHere) {
    const model::Anchor& result = *added->result;
    sel.SetRange(result.End(), result.End());
    // A result that is still empty joins the fields in front of the insertion point, so text typed
    // next goes behind it.
    if (result.Start() == result.End()) behind.push_back(added->result);
    sel.SetFieldsInFront(std::move(behind));
  }
  return field;
}

int Fields::Update() {
  // The scope limits only the tables of contents; every main-story field is updated regardless.
  model::UpdateMainFields(*doc_);
  // Tables of contents are fields of the main story as well.
  model::UpdateTablesOfContents(*doc_, scope_.get());
  return 0;
}

}  // namespace word
