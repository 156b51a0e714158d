#pragma once
// Tables of contents. Entries are the paragraphs of the main story in exactly
// the listed styles, at the listed levels, written in "目录 1" … "目录 9"
// with the page number behind a tab: the number of the page the heading
// stands on as the page layout (word/layout) lays the document out, in its
// section's numbering. A table without entries shows "未找到目录项。" (no
// entries found).
#include <vector>

#include "word/model/range.h"

namespace word {

namespace model {
struct TocData;
struct Anchor;
}

namespace model {
// Writes the tables of contents of the main story again (all of them, as
// building one does), when one lies in the span of scope (any, without one);
// a story's field update does so.
void UpdateTablesOfContents(word::Document& doc, const Anchor* scope = nullptr);
}  // namespace model

class HeadingStyle {
 public:
  HeadingStyle(word::Text style, int level) : style_(std::move(style)), level_(level) {}
  word::Text Style() const { return style_; }
  int Level() const { return level_; }

 private:
  word::Text style_;
  int level_;
};

class HeadingStyles {
 public:
  explicit HeadingStyles(std::vector<HeadingStyle> v) : v_(std::move(v)) {}
  int Count() const { return static_cast<int>(v_.size()); }
  HeadingStyle Item(int index) const;
  HeadingStyle operator()(int index) const { return Item(index); }

 private:
  std::vector<HeadingStyle> v_;
};

class TableOfContents {
 public:
  TableOfContents(word::Document* doc, model::TocData* d) : doc_(doc), d_(d) {}
  word::Range Range() const;
  void Delete();
  void Update();
  int TabLeader() const;  // 0 spaces, 1 dots, 2 dashes, 3 lines, 5 middle dots
  void SetTabLeader(int v);
  word::HeadingStyles HeadingStyles() const;

 private:
  model::TocData& D() const;
  word::Document* doc_;
  model::TocData* d_;
};

class TablesOfContents {
 public:
  explicit TablesOfContents(word::Document* doc) : doc_(doc) {}
  int Count() const;
  TableOfContents Item(int index) const;  // document order; 5941 otherwise
  TableOfContents operator()(int index) const { return Item(index); }
  // addedStyles: "style,level,style,level…". The table replaces the range;
  // collapsing the selection to its end afterwards lands behind the table.
  TableOfContents Add(const word::Range& range, const word::Text& addedStyles, bool useHeadingStyles = true,
                      bool useFields = false, bool includePageNumbers = true, bool rightAlignPageNumbers = true,
                      int upperHeadingLevel = 1, int lowerHeadingLevel = 9);

 private:
  word::Document* doc_;
};

}  // namespace word
