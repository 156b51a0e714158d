#pragma once
// Caption labels of the application: ordered, kept for the run, with the
// built-in labels "图", "表", "公式" (Figure, Table, Equation).
#include <memory>
#include <vector>

#include "word/model/text.h"

namespace word {

struct CaptionLabelData {
  Text name;
  int position = 1;         // 0 above, 1 below
  int numberStyle = 0;
  bool includeChapterNumber = false;
  bool builtIn = false;
};

class CaptionLabel {
 public:
  explicit CaptionLabel(CaptionLabelData* d) : d_(d) {}
  Text Name() const { return d_->name; }
  int Position() const { return d_->position; }
  void SetPosition(int v) { d_->position = v; }
  int NumberStyle() const { return d_->numberStyle; }
  void SetNumberStyle(int v) { d_->numberStyle = v; }
  bool IncludeChapterNumber() const { return d_->includeChapterNumber; }
  void SetIncludeChapterNumber(bool v) { d_->includeChapterNumber = v; }
  bool BuiltIn() const { return d_->builtIn; }

 private:
  CaptionLabelData* d_;
};

class CaptionLabels {
 public:
  CaptionLabels();
  int Count() const { return static_cast<int>(labels_.size()); }
  CaptionLabel Item(int index);             // 1-based; 5941 otherwise
  CaptionLabel Item(const Text& name);      // exact name; 5941 otherwise
  CaptionLabel operator()(const Text& name) { return Item(name); }
  bool Exists(const Text& name) const;
  // Adds a label (an existing name gives the existing label).
  CaptionLabel Add(const Text& name);

 private:
  std::vector<std::unique_ptr<CaptionLabelData>> labels_;
};

}  // namespace word
