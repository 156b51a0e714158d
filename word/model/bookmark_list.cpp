// The document's bookmark list and its index by name (word/model/model_data.h).
#include "word/model/model_data.h"

namespace word::model {

void BookmarkList::push_back(BookmarkData b) {
  if (!byName_.try_emplace(UCase(b.name), items_.size()).second) sharedNames_ = true;
  items_.push_back(std::move(b));
}

const BookmarkData* BookmarkList::Find(TextView name) const {
  auto found = byName_.find(UCase(name));
  return found == byName_.end() ? nullptr : &items_[found->second];
}

void BookmarkList::Erase(const BookmarkData* b) {
  if (!b || b < items_.data() || b >= items_.data() + items_.size() || !b->anchor) return;
  const auto place = static_cast<std::size_t>(b - items_.data());
  const Text name = UCase(b->name);
  items_[place].anchor.reset();
  ++emptied_;
  auto found = byName_.find(name);
  if (found != byName_.end() && found->second == place) {
    // The name passes to its next holder, if a file held it twice.
    std::size_t next = sharedNames_ ? place + 1 : items_.size();
    while (next < items_.size() && !(items_[next].anchor && UCase(items_[next].name) == name)) ++next;
    if (next < items_.size())
      found->second = next;
    else
      byName_.erase(found);
  }
  if (emptied_ * 2 > items_.size()) CloseUp();
}

void BookmarkList::CloseUp() {
  if (emptied_ == 0) return;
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

void BookmarkList::Reindex() {
  byName_.clear();
  sharedNames_ = false;
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (!byName_.try_emplace(UCase(items_[i].name), i).second) sharedNames_ = true;
}

}  // namespace word::model
