// The document's bookmark list and its index by name (word/model/model_data.h).
#include "word/model/model_data.h"

namespace word::model {

void BookmarkList::push_back(BookmarkData b) {
  byName_.try_emplace(UCase(b.name), items_.size());
  items_.push_back(std::move(b));
}

const BookmarkData* BookmarkList::Find(TextView name) const {
  auto found = byName_.find(UCase(name));
  return found == byName_.end() ? nullptr : &items_[found->second];
}

void BookmarkList::Reindex() {
  byName_.clear();
  for (std::size_t i = 0; i < items_.size(); ++i) byName_.try_emplace(UCase(items_[i].name), i);
}

}  // namespace word::model
