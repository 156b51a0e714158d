#pragma once
// The live anchors of a document, filed by story, so that an edit visits the
// anchors of its own story only, and within it only those at its place.
//
// Each story keeps its anchors' ends in order of place and a boundary, the
// place of its last edit: ends in front of it hold their place, ends behind it
// count from the story's running shift. An edit at the boundary adds its
// length to the shift and so moves every end behind it at once; only the ends
// at its very place (which side of the new text they go to) or inside a
// deleted span are visited. Moving the boundary converts the ends it passes,
// so an edit costs the anchors between it and the previous edit.
//
// A new anchor waits unfiled, its ends holding their places, until the next
// edit of its story (or a look at the order) files it: most ranges live
// only between two edits and so never cost a step of the order.
//
// The registry shares ownership: an anchor that nobody else holds any more is
// dropped when its story's list is next compacted.
#include <climits>
#include <iterator>
#include <memory>
#include <unordered_map>
#include <vector>

#include "word/model/model_data.h"

namespace word::model {

class StoryAnchors {
 public:
  StoryAnchors() = default;
  StoryAnchors(const StoryAnchors&) = delete;
  StoryAnchors& operator=(const StoryAnchors&) = delete;
  ~StoryAnchors();

  // Takes a in (it waits to be filed in order); a must not be filed elsewhere.
  void File(const std::shared_ptr<Anchor>& a);
  // Takes a out (its ends keep their places).
  void Unfile(Anchor& a);
  // Sets a's ends and puts them in order.
  void Place(Anchor& a, int start, int end);

  // An insertion of n at p: ends behind p move by n; each end at p is given
  // its place by `placed` (p or p + n), called with the anchor and whether the
  // end is its end.
  template <class Placed>
  void Insert(int p, int n, Placed placed);
  // A deletion of [start, end): ends inside go to start, ends behind move back.
  void Delete(int start, int end);
  // Whether the ends next to [from, to] stand in order (a check of the
  // invariants after an edit there).
  bool InOrderAround(int from, int to) const;
  // Whether an end stands in [from, to].
  bool AnyWithin(int from, int to);
  // Each anchor with an end at p (once each, in no particular order).
  template <class Visit>
  void ForEachAt(int p, Visit visit);
  // Each anchor that starts in [from, to], in order of its start.
  template <class Visit>
  void ForEachStartWithin(int from, int to, Visit visit);

  // For edits that move many anchors their own ways: every end holds its
  // place while `visit` sets them freely (looking at no order); then they are
  // put in order again. Ends that keep their order among the others stay
  // filed where they are, so an edit that moves most of them alike costs a
  // step for each and a search only for those it takes past others.
  template <class Visit>
  void Rewrite(Visit visit);

  // Every anchor, filed or waiting.
  template <class Visit>
  void ForEach(Visit visit) const {
    for (const auto& a : items_) visit(static_cast<const Anchor&>(*a));
    for (const auto& a : waiting_) visit(static_cast<const Anchor&>(*a));
  }
  std::vector<std::shared_ptr<Anchor>> All() const;
  // Takes out the anchors held by nobody else.
  void Compact();

 private:
  // Files the waiting anchors that someone still holds.
  void Settle();
  // Files again the ends that a rewrite took past others.
  void Reorder();
  void MoveBoundary(int p);
  void Write(int& raw, bool& behind, int v) const;
  void FileEnds(Anchor& a);
  void UnfileEnds(Anchor& a);
  void Detach(Anchor& a);

  int shift_ = 0;
  int boundary_ = INT_MAX;  // INT_MAX: no edit yet, every end holds its place
  bool rewriting_ = false;
  AnchorEnds ends_;
  std::vector<std::shared_ptr<Anchor>> items_;    // filed in order
  std::vector<std::shared_ptr<Anchor>> waiting_;  // not yet
  std::size_t compactAt_ = 64, sweepAt_ = 64;
  friend struct Anchor;
};

template <class Placed>
void StoryAnchors::Insert(int p, int n, Placed placed) {
  Settle();
  if (ends_.empty()) {
    shift_ += n;
    return;
  }
  MoveBoundary(p);
  // The ends at p are decided first, from the anchors as they stand, then
  // taken out and filed again at their places. Their room is made first and
  // they move as they are, so that memory running out leaves every anchor
  // where it was.
  struct Tied {
    AnchorEnds::node_type node;
    int place;
  };
  std::vector<Tied> tied;
  auto [from, to] = ends_.equal_range(p);
  tied.reserve(static_cast<std::size_t>(std::distance(from, to)));
  for (auto it = from; it != to; ++it) tied.push_back({{}, placed(*it->anchor, it->isEnd)});
  for (std::size_t i = 0; from != to; ++i) tied[i].node = ends_.extract(from++);
  shift_ += n;
  for (Tied& t : tied) {
    const AnchorEnd end = t.node.value();
    Anchor& a = *end.anchor;
    if (end.isEnd) {
      Write(a.end_, a.endBehind_, t.place);
      a.endAt_ = ends_.insert(std::move(t.node));
    } else {
      Write(a.start_, a.startBehind_, t.place);
      a.startAt_ = ends_.insert(std::move(t.node));
    }
  }
}

template <class Visit>
void StoryAnchors::ForEachAt(int p, Visit visit) {
  Settle();
  auto [from, to] = ends_.equal_range(p);
  for (auto it = from; it != to; ++it)
    if (!it->isEnd || it->anchor->Start() != p) visit(*it->anchor);
}

template <class Visit>
void StoryAnchors::ForEachStartWithin(int from, int to, Visit visit) {
  Settle();
  for (auto it = ends_.lower_bound(from); it != ends_.end() && it->Place() <= to; ++it)
    if (!it->isEnd) visit(*it->anchor);
}

template <class Visit>
void StoryAnchors::Rewrite(Visit visit) {
  Settle();
  for (const auto& a : items_) {
    a->start_ = a->Start();
    a->end_ = a->End();
    a->startBehind_ = a->endBehind_ = false;
  }
  boundary_ = INT_MAX;
  rewriting_ = true;
  struct Done {
    StoryAnchors& list;
    ~Done() {
      list.rewriting_ = false;
      list.Reorder();
      list.Settle();
    }
  } done{*this};
  // by index: visit may file new anchors here
  for (std::size_t i = 0, n = items_.size(); i < n; ++i) visit(*items_[i]);
}

class AnchorRegistry {
 public:
  void Add(const std::shared_ptr<Anchor>& a);
  // Puts a into another story (filed again at once).
  void Move(const std::shared_ptr<Anchor>& a, Story* to);
  // The anchors of story s, or nullptr when it has none filed.
  StoryAnchors* Of(const Story* s) {
    auto found = lists_.find(s);
    return found == lists_.end() ? nullptr : &found->second;
  }
  // Every anchor of story s, as it stands.
  template <class Visit>
  void ForEach(const Story* s, Visit visit) {
    if (StoryAnchors* list = Of(s)) list->ForEach(visit);
  }
  // The anchors of s, as shared pointers (for callers that keep some).
  std::vector<std::shared_ptr<Anchor>> AllOf(const Story* s);
  // Story s goes: its list goes with it (anchors still filed there keep
  // their places, filed nowhere), so a story later made at its address
  // starts afresh.
  void Forget(const Story* s) { lists_.erase(s); }
  bool Holds(const Story* s) const { return lists_.count(s) != 0; }

 private:
  std::unordered_map<const Story*, StoryAnchors> lists_;  // nodes: a list stays where it is
};

}  // namespace word::model
