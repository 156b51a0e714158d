#include "word/model/variables.h"

#include "word/model/document.h"
#include "word/model/error.h"
#include "word/model/model_data.h"

namespace word {

namespace {

model::VariableData* FindVar(word::Document* doc, const word::Text& name) {
  for (auto& v : doc->Data().variables)
    if (EqualsNoCase(v.name, name)) return &v;
  return nullptr;
}

// The variable a Variable stands for: the one of exactly its name (a file
// may hold names that differ only in letter case), else the first that
// matches without regard to case.
model::VariableData* FindOwn(word::Document* doc, const word::Text& name) {
  for (auto& v : doc->Data().variables)
    if (v.name == name) return &v;
  return FindVar(doc, name);
}

model::VariableData& Get(word::Document* doc, const word::Text& name) {
  auto* v = FindOwn(doc, name);
  if (!v) Raise(err::kVariableMissing);
  return *v;
}

}  // namespace

word::Text Variable::Name() const { return Get(doc_, name_).name; }
word::Text Variable::Value() const { return Get(doc_, name_).value; }
void Variable::SetValue(const word::Text& v) {
  Get(doc_, name_).value = v;
  doc_->SetSaved(false);
}
void Variable::Delete() {
  auto& all = doc_->Data().variables;
  if (auto* v = FindOwn(doc_, name_)) all.erase(all.begin() + (v - all.data()));
}
int Variable::Index() const { return static_cast<int>(&Get(doc_, name_) - doc_->Data().variables.data()) + 1; }

int Variables::Count() const { return static_cast<int>(doc_->Data().variables.size()); }

Variable Variables::Item(int index) const {
  if (index < 1 || index > Count()) Raise(err::kMemberMissing);
  return Variable(doc_, doc_->Data().variables[static_cast<std::size_t>(index) - 1].name);
}

Variable Variables::Item(const word::Text& name) const {
  return Variable(doc_, Get(doc_, name).name);
}

bool Variables::Exists(const word::Text& name) const { return FindVar(doc_, name) != nullptr; }

Variable Variables::Add(const word::Text& name, const word::Text& value) {
  if (name.empty() || !IsSavable(name)) Raise(err::kInvalidArgument);
  if (FindVar(doc_, name)) Raise(err::kVariableExists);
  doc_->Data().variables.push_back({name, value});
  doc_->SetSaved(false);
  return Variable(doc_, name);
}

}  // namespace word
