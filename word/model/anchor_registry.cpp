#include "word/model/anchor_registry.h"

#include <algorithm>

namespace word::model {

void AnchorRegistry::Add(const std::shared_ptr<Anchor>& a) {
  List& list = lists_[a->story];
  if (list.items.size() >= list.compactAt) {
    // Anchors held only here are out of everyone's reach.
    std::erase_if(list.items, [](const std::shared_ptr<Anchor>& x) { return x.use_count() == 1; });
    list.compactAt = std::max<std::size_t>(64, list.items.size() * 2);
  }
  list.items.push_back(a);
}

void AnchorRegistry::Move(const std::shared_ptr<Anchor>& a, Story* to) {
  if (a->story == to) return;
  if (auto found = lists_.find(a->story); found != lists_.end())
    std::erase(found->second.items, a);
  a->story = to;
  Add(a);
}

std::vector<std::shared_ptr<Anchor>> AnchorRegistry::Of(const Story* s) {
  std::vector<std::shared_ptr<Anchor>> out;
  auto found = lists_.find(s);
  if (found == lists_.end()) return out;
  for (const auto& a : found->second.items)
    if (a->story == s) out.push_back(a);
  Refile(s);
  return out;
}

void AnchorRegistry::Refile(const Story* s) {
  std::vector<std::shared_ptr<Anchor>> strays;
  {
    auto& items = lists_[s].items;
    for (auto& a : items)
      if (a->story != s) strays.push_back(a);
    std::erase_if(items, [s](const std::shared_ptr<Anchor>& a) { return a->story != s; });
  }
  for (auto& a : strays) Add(a);
}

}  // namespace word::model
