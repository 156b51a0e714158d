#pragma once
// Document variables: in order of adding, names matched without regard to
// letter case, values kept exactly.
#include "word/model/text.h"

namespace word {

class Document;

class Variable {
 public:
  Variable(word::Document* doc, word::Text name) : doc_(doc), name_(std::move(name)) {}
  word::Text Name() const;
  word::Text Value() const;        // 5825 once deleted
  void SetValue(const word::Text& v);
  void Delete();
  int Index() const;

 private:
  word::Document* doc_;
  word::Text name_;
};

class Variables {
 public:
  explicit Variables(word::Document* doc) : doc_(doc) {}
  int Count() const;
  Variable Item(int index) const;              // 1-based; 5941 otherwise
  Variable Item(const word::Text& name) const; // 5825 when missing
  Variable operator()(const word::Text& name) const { return Item(name); }
  Variable operator()(int index) const { return Item(index); }
  bool Exists(const word::Text& name) const;
  // 5903 when the name exists already (the word processor refuses a duplicate);
  // 5 for an empty name or one a file cannot carry (IsSavable).
  Variable Add(const word::Text& name, const word::Text& value = u"");

 private:
  word::Document* doc_;
};

}  // namespace word
