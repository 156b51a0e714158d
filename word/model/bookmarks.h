#pragma once
// Bookmarks. Names match without regard to letter case (ASCII letters), as the
// word processor does, and keep the spelling they were added with. A document's
// Bookmarks enumerate in name order; a range's in order of their start.
#include <vector>

#include "word/model/range.h"

namespace word {

class Bookmark {
 public:
  Bookmark(word::Document* doc, word::Text name) : doc_(doc), name_(std::move(name)) {}
  word::Text Name() const;
  word::Range Range() const;   // 5941 once deleted
  int Start() const;
  int End() const;
  bool Empty() const;
  void Select() const;
  void Delete();

 private:
  word::Document* doc_;
  word::Text name_;
};

class Bookmarks {
 public:
  // Of the document (scope nullptr) or of a range: those inside it, including
  // one equal to it.
  Bookmarks(word::Document* doc, std::shared_ptr<model::Anchor> scope = nullptr)
      : doc_(doc), scope_(std::move(scope)) {}
  int Count() const;
  bool Exists(const word::Text& name) const;
  Bookmark Item(int index) const;                 // 1-based; 5941 otherwise
  Bookmark Item(const word::Text& name) const;    // 5941 when missing
  Bookmark operator()(const word::Text& name) const { return Item(name); }
  Bookmark operator()(int index) const { return Item(index); }
  // Adds the bookmark over the range (the selection when none); an existing
  // name moves. Names: a letter first, then letters, digits or _, at most 40
  // (5828 otherwise, nothing changes).
  Bookmark Add(const word::Text& name, const word::Range* range = nullptr);
  Bookmark Add(const word::Text& name, const word::Range& range) { return Add(name, &range); }
  std::vector<Bookmark> All() const;

 private:
  std::vector<int> Members() const;  // indexes into the document's bookmarks
  word::Document* doc_;
  std::shared_ptr<model::Anchor> scope_;
};

}  // namespace word
