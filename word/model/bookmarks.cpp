/*
 * Bookmark and Bookmarks are views over the document's bookmark list, reached through
 * Document::Data(). A Bookmark holds only its document and name and looks its entry up on each
 * call, so it follows later moves, and its range accessors raise once the name is gone. Bookmarks
 * filters the list to a scope anchor when one is given. It sorts by start and then name inside a
 * range, or by name alone for the whole document. Add checks the name, then moves an existing
 * anchor or appends a new one, and records one edit.
 */
#include "word/model/bookmarks.h"

#include <algorithm>

#include "word/model/document.h"
#include "word/model/model_data.h"
#include "word/model/editor.h"
#include "word/model/error.h"

namespace word {

namespace {

model::BookmarkList& Marks(word::Document* doc) { return doc->Data().bookmarks; }

const model::BookmarkData* FindMark(word::Document* doc, const word::Text& name) { return Marks(doc).Find(name); }

// Any code unit above 0x7F counts as a letter, so non-ASCII names pass this check.
bool IsLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c > 0x7F; }

// Letters, digits and '_', a letter first, all of which a file carries.
bool ValidName(const word::Text& name) {
  if (name.empty() || name.size() > 40 || !IsLetter(name[0]) || !IsSavable(name)) return false;
  return std::all_of(name.begin(), name.end(),
                     [](char16_t c) { return IsLetter(c) || (c >= u'0' && c <= u'9') || c == u'_'; });
}

// Names are compared upper-cased, so names that differ only in case tie and the stable sorts keep
// their list order.
bool NameLess(const word::Text& a, const word::Text& b) { return UCase(a) < UCase(b); }

}  // namespace

word::Text Bookmark::Name() const {
  auto* b = FindMark(doc_, name_);
  // Returns the stored spelling, which may differ in case from the handle's; after deletion it
  // returns the handle's own name.
  return b ? b->name : name_;
}

word::Range Bookmark::Range() const {
  auto* b = FindMark(doc_, name_);
  if (!b) Raise(err::kMemberMissing);
  return word::Range(doc_, b->anchor->story, b->anchor->Start(), b->anchor->End());
}

int Bookmark::Start() const { return Range().Start(); }
int Bookmark::End() const { return Range().End(); }
bool Bookmark::Empty() const { return Start() == End(); }
void Bookmark::Select() const { Range().Select(); }

void Bookmark::Delete() {
  // Erase ignores a null pointer, so deleting twice does nothing.
  Marks(doc_).Erase(FindMark(doc_, name_));
}

std::vector<int> Bookmarks::Members() const {
  std::vector<int> out;
  auto& all = Marks(doc_);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const auto& a = *all[i].anchor;
    // Both bounds are inclusive, so a bookmark equal to the scope is kept.
    if (scope_ && (a.story != scope_->story || a.Start() < scope_->Start() || a.End() > scope_->End())) continue;
    out.push_back(static_cast<int>(i));
  }
  if (scope_)
    std::stable_sort(out.begin(), out.end(), [&](int x, int y) {
      const auto& ax = *all[static_cast<std::size_t>(x)].anchor;
      const auto& ay = *all[static_cast<std::size_t>(y)].anchor;
      // Example: starts 5 'b', 5 'A' and 2 'z' sort as z, A, b.
      return ax.Start() != ay.Start() ? ax.Start() < ay.Start() : NameLess(all[static_cast<std::size_t>(x)].name, all[static_cast<std::size_t>(y)].name);
    });
  else
    std::stable_sort(out.begin(), out.end(), [&](int x, int y) {
      return NameLess(all[static_cast<std::size_t>(x)].name, all[static_cast<std::size_t>(y)].name);
    });
  return out;
}

int Bookmarks::Count() const { return static_cast<int>(scope_ ? Members().size() : Marks(doc_).size()); }

bool Bookmarks::Exists(const word::Text& name) const {
  const model::BookmarkData* b = FindMark(doc_, name);
  if (!b || !scope_) return b != nullptr;
  const auto& a = *b->anchor;
  return a.story == scope_->story && a.Start() >= scope_->Start() && a.End() <= scope_->End();
}

Bookmark Bookmarks::Item(int index) const {
  auto m = Members();
  if (index < 1 || index > static_cast<int>(m.size())) Raise(err::kMemberMissing);
  // Members is rebuilt and sorted on each call, so an index can name another bookmark after an
  // Add.
  return Bookmark(doc_, Marks(doc_)[static_cast<std::size_t>(m[static_cast<std::size_t>(index) - 1])].name);
}

Bookmark Bookmarks::Item(const word::Text& name) const {
  if (!Exists(name)) Raise(err::kMemberMissing);
  return Bookmark(doc_, FindMark(doc_, name)->name);
}

Bookmark Bookmarks::Add(const word::Text& name, const word::Range* range) {
  if (!ValidName(name)) Raise(err::kBadBookmarkName);
  const word::Range& r = range ? *range : static_cast<const word::Range&>(doc_->Selection());
  // A range of another document is rejected before anything changes.
  if (&r.Parent() != doc_) Raise(err::kInvalidArgument);
  auto& ed = doc_->Editor();
  if (auto* b = FindMark(doc_, name)) {
    // A name matched without regard to case keeps its entry and its spelling; only the anchor
    // moves.
    ed.MoveAnchor(b->anchor, &r.StoryRef());
    b->anchor->Set(r.Start(), r.End());
  } else {
    Marks(doc_).push_back({name, ed.NewAnchor(&r.StoryRef(), r.Start(), r.End())});
  }
  ed.Record(u"Bookmark");
  return Bookmark(doc_, name);
}

std::vector<Bookmark> Bookmarks::All() const {
  std::vector<Bookmark> out;
  auto& all = word::Marks(doc_);
  for (int i : Members()) out.emplace_back(doc_, all[static_cast<std::size_t>(i)].name);
  return out;
}

}  // namespace word
