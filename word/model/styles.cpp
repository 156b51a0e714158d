/*
 * Style is a handle on a document's StyleData that raises kObjectNotSet through Data() when empty,
 * and Styles counts, finds, lists and adds the document's styles. Name lookups go through
 * model::FindStyle, and setters of the base style or list link call the editor's Touch.
 */
#include "word/model/styles.h"

#include "word/model/document.h"
#include "word/model/model_data.h"
#include "word/model/editor.h"
#include "word/model/error.h"
#include "word/model/format_targets.h"
#include "word/model/list_galleries.h"
#include "word/model/lists.h"

namespace word {

model::StyleData* Style::Data() const {
  // Every member goes through Data(), so a default Style raises here.
  if (!d_) Raise(err::kObjectNotSet);
  return d_;
}

word::Text Style::NameLocal() const { return Data()->name; }

void Style::SetNameLocal(const word::Text& v) {
  // Name checks come before the duplicate check.
  if (v.empty() || !IsSavable(v)) Raise(err::kInvalidArgument);
  auto* other = model::FindStyle(doc_->Data(), v);
  // Renaming a style to its own name passes, since the match is the style itself.
  if (other && other != Data()) Raise(err::kStyleExists);
  Data()->name = v;
}

int Style::Type() const { return Data()->type; }
bool Style::BuiltIn() const { return Data()->builtIn; }

word::Text Style::BaseStyle() const {
  auto* b = Data()->base;
  return b ? b->name : word::Text();
}

void Style::SetBaseStyle(const word::Text& name) {
  // Called only for its check; d_ is used directly after it.
  Data();
  if (name.empty()) {
    d_->base = nullptr;
  } else {
    auto* b = model::FindStyle(doc_->Data(), name);
    if (!b) Raise(err::kNameMissing);
    // The named path hands over to the Style overload, which checks for a loop and calls Touch, so
    // it returns at once.
    SetBaseStyle(Style(doc_, b));
    return;
  }
  doc_->Editor().Touch();
}

void Style::SetBaseStyle(const Style& s) {
  auto* b = s.Data();
  // A style cannot be based on itself or on a style based on it.
  for (auto* x = b; x; x = x->base)
    if (x == Data()) Raise(err::kInvalidArgument);
  d_->base = b;
  doc_->Editor().Touch();
}

word::Text Style::NextParagraphStyle() const {
  auto* n = Data()->next;
  // With no next style set, the style's own name is returned.
  return n ? n->name : d_->name;
}

void Style::SetNextParagraphStyle(const word::Text& name) {
  Data();
  auto* n = model::FindStyle(doc_->Data(), name);
  if (!n) Raise(err::kNameMissing);
  d_->next = n;
}

void Style::SetNextParagraphStyle(const Style& s) { Data()->next = s.Data(); }

bool Style::AutomaticallyUpdate() const { return Data()->automaticallyUpdate; }
void Style::SetAutomaticallyUpdate(bool v) { Data()->automaticallyUpdate = v; }
int Style::LanguageID() const { return Data()->languageId; }
void Style::SetLanguageID(int v) { Data()->languageId = v; }

word::Font Style::Font() const { return word::Font(model::StyleFontTarget(doc_, Data())); }

word::ParagraphFormat Style::ParagraphFormat() const {
  return word::ParagraphFormat(model::StyleParaTarget(doc_, Data()));
}

void Style::LinkToListTemplate(const ListTemplate* tmpl, int level) {
  Data();
  if (!tmpl) {
    d_->listTemplate = nullptr;
    d_->listLevel = 0;
  } else {
    // The level is checked only when a template is given; clearing sets the level to 0.
    if (level < 1 || level > 9) Raise(err::kValueOutOfRange);
    // The style keeps the document's copy of the template, not tmpl's own data.
    auto copy = model::DocumentListTemplate(*doc_, tmpl->Data());
    d_->listTemplate = copy;
    d_->listLevel = level;
  }
  doc_->Editor().Touch();
}

int Style::ListLevelNumber() const { return Data()->listLevel; }

int Styles::Count() const { return static_cast<int>(doc_->Data().styles.size()); }

Style Styles::Item(int index) const {
  // Indices are 1-based: index 1 is styles[0].
  if (index < 1 || index > Count()) Raise(err::kMemberMissing);
  return Style(doc_, doc_->Data().styles[static_cast<std::size_t>(index) - 1].get());
}

Style Styles::Item(const word::Text& name) const {
  auto* s = model::FindStyle(doc_->Data(), name);
  if (!s) Raise(err::kMemberMissing);
  return Style(doc_, s);
}

bool Styles::Exists(const word::Text& name) const { return model::FindStyle(doc_->Data(), name) != nullptr; }

Style Styles::Add(const word::Text& name, int type) {
  if (name.empty() || !IsSavable(name) || (type != 1 && type != 2)) Raise(err::kInvalidArgument);
  if (Exists(name)) Raise(err::kStyleExists);
  auto s = std::make_unique<model::StyleData>();
  s->name = name;
  s->type = type;
  // Only paragraph styles start based on the Normal style; character styles have no base.
  if (type == 1) s->base = doc_->Editor().NormalStyle();
  doc_->Data().styles.push_back(std::move(s));
  // The StyleData is owned by the unique_ptr in styles, so its address holds while the entry stays
  // in the list.
  return Style(doc_, doc_->Data().styles.back().get());
}

std::vector<Style> Styles::All() const {
  std::vector<Style> out;
  for (auto& s : doc_->Data().styles) out.emplace_back(doc_, s.get());
  return out;
}

}  // namespace word
