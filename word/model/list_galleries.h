#pragma once
// List galleries (application-wide) and list templates. A ListTemplate handle
// names either a gallery template (shared by every document of the run) or a
// document's own copy.
#include <memory>
#include <vector>

#include "word/model/font.h"
#include "word/model/text.h"

namespace word {

namespace model {
struct ListTemplateData;
struct ListLevelData;
}  // namespace model

class Document;

class ListLevel {
 public:
  ListLevel(std::shared_ptr<model::ListTemplateData> tmpl, int index) : t_(std::move(tmpl)), i_(index) {}
  int Index() const { return i_; }
  Text NumberFormat() const;
  void SetNumberFormat(const Text& v);
  int NumberStyle() const;
  void SetNumberStyle(int v);
  float NumberPosition() const;
  void SetNumberPosition(float v);
  float TextPosition() const;
  void SetTextPosition(float v);
  float TabPosition() const;
  void SetTabPosition(float v);
  int TrailingCharacter() const;
  void SetTrailingCharacter(int v);
  int Alignment() const;
  void SetAlignment(int v);
  bool ResetOnHigher() const;
  void SetResetOnHigher(bool v);
  int StartAt() const;
  void SetStartAt(int v);
  Text LinkedStyle() const;
  void SetLinkedStyle(const Text& v);
  // Properties accept kUndefined: "not fixed", the number follows the paragraph.
  word::Font Font() const;

 private:
  model::ListLevelData& L() const;
  std::shared_ptr<model::ListTemplateData> t_;
  int i_;
};

class ListLevels {
 public:
  explicit ListLevels(std::shared_ptr<model::ListTemplateData> t) : t_(std::move(t)) {}
  int Count() const { return 9; }
  ListLevel Item(int index) const;  // 1-9; 5941 otherwise
  ListLevel operator()(int index) const { return Item(index); }

 private:
  std::shared_ptr<model::ListTemplateData> t_;
};

class ListTemplate {
 public:
  explicit ListTemplate(std::shared_ptr<model::ListTemplateData> t) : t_(std::move(t)) {}
  Text Name() const;
  void SetName(const Text& v);
  bool OutlineNumbered() const;
  word::ListLevels ListLevels() const { return word::ListLevels(t_); }
  const std::shared_ptr<model::ListTemplateData>& Data() const { return t_; }
  bool operator==(const ListTemplate& o) const { return t_ == o.t_; }

 private:
  std::shared_ptr<model::ListTemplateData> t_;
};

class ListTemplates {
 public:
  ListTemplates(const std::vector<std::shared_ptr<model::ListTemplateData>>* v) : v_(v) {}
  int Count() const { return static_cast<int>(v_->size()); }
  ListTemplate Item(int index) const;  // 1-based; 5941 otherwise
  ListTemplate operator()(int index) const { return Item(index); }

 private:
  const std::vector<std::shared_ptr<model::ListTemplateData>>* v_;
};

// One gallery: 1 bullets, 2 numbers, 3 outline numbers; seven templates each.
class ListGallery {
 public:
  ListGallery(int kind);
  word::ListTemplates ListTemplates() const { return word::ListTemplates(&templates_); }
  // Gives template i (1-7) back its built-in form.
  void Reset(int index);
  // True when template i differs from its built-in form.
  bool Modified(int index) const;

 private:
  int kind_;
  std::vector<std::shared_ptr<model::ListTemplateData>> templates_;
};

class ListGalleries {
 public:
  ListGalleries();
  ListGallery& Item(int index);  // 1-3; 5941 otherwise
  ListGallery& operator()(int index) { return Item(index); }

 private:
  ListGallery bullets_{1}, numbers_{2}, outline_{3};
};

// The built-in form of template i (1-7) of gallery kind (1-3).
std::shared_ptr<model::ListTemplateData> BuiltInListTemplate(int gallery, int index);

}  // namespace word
