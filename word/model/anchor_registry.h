#pragma once
// The live anchors of a document, filed by story, so that an edit visits the
// anchors of its own story only. The registry shares ownership: an anchor that
// nobody else holds any more is dropped when its list is next compacted.
#include <memory>
#include <unordered_map>
#include <vector>

#include "word/model/model_data.h"

namespace word::model {

class AnchorRegistry {
 public:
  void Add(const std::shared_ptr<Anchor>& a);
  // Puts a into another story (filed again at once).
  void Move(const std::shared_ptr<Anchor>& a, Story* to);
  // Every anchor of story s; anchors found to have left s (their story was set
  // directly) are filed under their story afterwards.
  template <class Visit>
  void ForEach(const Story* s, Visit visit) {
    auto found = lists_.find(s);
    if (found == lists_.end()) return;
    std::vector<std::shared_ptr<Anchor>>& items = found->second.items;
    bool strayed = false;
    for (const auto& a : items) {
      if (a->story != s) {
        strayed = true;
        continue;
      }
      visit(*a);
    }
    if (strayed) Refile(s);
  }
  // The anchors of s, as shared pointers (for callers that keep some).
  std::vector<std::shared_ptr<Anchor>> Of(const Story* s);

 private:
  struct List {
    std::vector<std::shared_ptr<Anchor>> items;
    std::size_t compactAt = 64;
  };
  void Refile(const Story* s);
  std::unordered_map<const Story*, List> lists_;
};

}  // namespace word::model
