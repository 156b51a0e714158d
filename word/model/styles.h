#pragma once
// Styles of a document. Names compare exactly (case- and width-sensitive).
#include <vector>

#include "word/model/font.h"
#include "word/model/paragraph_format.h"
#include "word/model/text.h"

namespace word {

class Document;
class ListTemplate;
namespace model {
struct StyleData;
}

class Style {
 public:
  Style() = default;  // "Nothing": every member raises 91
  Style(word::Document* doc, model::StyleData* data) : doc_(doc), d_(data) {}

  bool IsNothing() const { return d_ == nullptr; }
  word::Text NameLocal() const;
  // 5 for an empty name or one a file cannot carry (IsSavable); 5173 when
  // another style has it.
  void SetNameLocal(const word::Text& v);
  int Type() const;
  bool BuiltIn() const;
  // BaseStyle / NextParagraphStyle by name: 5834 when missing; "" for no base.
  word::Text BaseStyle() const;
  void SetBaseStyle(const word::Text& name);
  void SetBaseStyle(const Style& s);
  word::Text NextParagraphStyle() const;
  void SetNextParagraphStyle(const word::Text& name);
  void SetNextParagraphStyle(const Style& s);
  bool AutomaticallyUpdate() const;
  void SetAutomaticallyUpdate(bool v);
  int LanguageID() const;
  void SetLanguageID(int v);
  word::Font Font() const;
  word::ParagraphFormat ParagraphFormat() const;
  // Links the style to a level (1-9) of a list template; a gallery template
  // is first copied into the document (refreshing the document's copy of that
  // gallery template), so later changes to the gallery leave the document alone.
  // No template (nullptr): detaches the style from any list.
  void LinkToListTemplate(const ListTemplate* tmpl, int listLevelNumber = 1);
  void LinkToListTemplate(const ListTemplate& tmpl, int listLevelNumber = 1) {
    LinkToListTemplate(&tmpl, listLevelNumber);
  }
  // The linked template (IsNothing when none) and level.
  int ListLevelNumber() const;

  bool operator==(const Style& o) const { return d_ == o.d_; }
  model::StyleData* Data() const;

 private:
  word::Document* doc_ = nullptr;
  model::StyleData* d_ = nullptr;
};

class Styles {
 public:
  explicit Styles(word::Document* doc) : doc_(doc) {}
  int Count() const;
  // By 1-based index or by local name; 5941 when missing.
  Style Item(int index) const;
  Style Item(const word::Text& name) const;
  Style operator()(const word::Text& name) const { return Item(name); }
  Style operator()(int index) const { return Item(index); }
  bool Exists(const word::Text& name) const;
  // type 1 paragraph, 2 character; 5173 when the name exists; 5 for an empty
  // name or one a file cannot carry (IsSavable).
  Style Add(const word::Text& name, int type = 1);
  std::vector<Style> All() const;

 private:
  word::Document* doc_;
};

}  // namespace word
