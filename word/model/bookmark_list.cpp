// The document's bookmark list and its index by name (word/model/model_data.h).
#include "word/model/model_data.h"

namespace word::model {

void BookmarkList::push_back(BookmarkData b) {
  Settled();
  if (!byName_.try_emplace(UCase(b.name), items_.size()).second) sharedNames_ = true;
  items_.push_back(std::move(b));
}

const BookmarkData* BookmarkList::Find(TextView name) const {
  if (reindex_) Settled();
  auto found = byName_.find(UCase(name));
  return found == byName_.end() ? nullptr : &items_[found->second];
}

void BookmarkList::Erase(const BookmarkData* b) {
  if (!b || b < items_.data() || b >= items_.data() + items_.size() || !b->anchor) return;
  const auto place = static_cast<std::size_t>(b - items_.data());
  auto found = byName_.find(UCase(b->name));
  if (found != byName_.end() && found->second == place) {
    byName_.erase(found);
    // Another holder of the name is found once the list closes up.
    if (sharedNames_) reindex_ = true;
  }
  items_[place].anchor.reset();
  ++emptied_;
}

const std::vector<BookmarkData>& BookmarkList::Settled() const {
  if (emptied_ == 0 && !reindex_) return items_;
  if (emptied_ > 0) {
    // The places of the index move up with the items behind each emptied place.
    std::vector<std::size_t> moved(items_.size());
    std::size_t to = 0;
    for (std::size_t from = 0; from < items_.size(); ++from) {
      moved[from] = to;
      if (items_[from].anchor) {
        if (to != from) items_[to] = std::move(items_[from]);
        ++to;
      }
    }
    items_.resize(to);
    for (auto& [name, place] : byName_) place = moved[place];
    emptied_ = 0;
  }
  if (reindex_) Reindex();
  return items_;
}

void BookmarkList::Reindex() const {
  byName_.clear();
  sharedNames_ = false;
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (!byName_.try_emplace(UCase(items_[i].name), i).second) sharedNames_ = true;
  reindex_ = false;
}

}  // namespace word::model
