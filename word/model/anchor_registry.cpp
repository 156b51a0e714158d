#include "word/model/anchor_registry.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace word::model {

void Anchor::Set(int start, int end) {
  if (filed_ && inOrder_ && !filed_->rewriting_) {
    filed_->Place(*this, start, end);
    return;
  }
  start_ = start;
  end_ = end;
  startBehind_ = endBehind_ = false;
}

StoryAnchors::~StoryAnchors() {
  // Anchors held elsewhere outlive the registry: they keep their places.
  for (const auto& a : items_) Detach(*a);
  for (const auto& a : waiting_) Detach(*a);
}

void StoryAnchors::Write(int& raw, bool& behind, int v) const {
  behind = v > boundary_;
  raw = behind ? v - shift_ : v;
}

void StoryAnchors::FileEnds(Anchor& a) {
  // Filed whole or not at all: memory running out leaves the anchor waiting
  // as it was, its places written as a waiting anchor's.
  const int start = a.start_, end = a.end_;
  const bool startBehind = a.startBehind_, endBehind = a.endBehind_;
  Write(a.start_, a.startBehind_, a.start_);
  Write(a.end_, a.endBehind_, a.end_);
  bool startFiled = false;
  try {
    a.startAt_ = ends_.insert({&a, false});
    startFiled = true;
    a.endAt_ = ends_.insert({&a, true});
  } catch (...) {
    if (startFiled) ends_.erase(a.startAt_);
    a.start_ = start;
    a.end_ = end;
    a.startBehind_ = startBehind;
    a.endBehind_ = endBehind;
    throw;
  }
  a.inOrder_ = true;
}

void StoryAnchors::UnfileEnds(Anchor& a) {
  ends_.erase(a.startAt_);
  ends_.erase(a.endAt_);
  a.inOrder_ = false;
}

void StoryAnchors::Detach(Anchor& a) {
  const int start = a.Start(), end = a.End();
  a.filed_ = nullptr;
  a.shift_ = nullptr;
  a.inOrder_ = false;
  a.start_ = start;
  a.end_ = end;
  a.startBehind_ = a.endBehind_ = false;
}

void StoryAnchors::File(const std::shared_ptr<Anchor>& a) {
  if (waiting_.size() >= sweepAt_) {
    // Ranges made and let go between two edits never reach the order.
    std::erase_if(waiting_, [this](const std::shared_ptr<Anchor>& x) {
      if (x.use_count() != 1) return false;
      Detach(*x);
      return true;
    });
    sweepAt_ = std::max<std::size_t>(64, waiting_.size() * 2);
  }
  a->filed_ = this;
  a->shift_ = &shift_;
  a->inOrder_ = false;
  waiting_.push_back(a);
}

void StoryAnchors::Settle() {
  if (waiting_.empty() || rewriting_) return;
  if (items_.size() >= compactAt_) Compact();
  // Memory running out leaves those not filed yet waiting, each anchor filed
  // whole or not at all.
  items_.reserve(items_.size() + waiting_.size());
  std::size_t settled = 0;
  try {
    for (auto& a : waiting_) {
      if (a.use_count() == 1) {
        Detach(*a);
      } else {
        FileEnds(*a);
        items_.push_back(std::move(a));
      }
      ++settled;
    }
  } catch (...) {
    waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(settled));
    throw;
  }
  waiting_.clear();
  sweepAt_ = 64;
}

void StoryAnchors::Reorder() {
  // The ends that stand in order with those kept in front of them stay; the
  // others go and are filed again at their places.
  std::vector<AnchorEnd> out;
  int last = INT_MIN;
  for (auto it = ends_.begin(); it != ends_.end();) {
    const int place = it->Place();
    if (place < last) {
      out.push_back(*it);
      it = ends_.erase(it);
    } else {
      last = place;
      ++it;
    }
  }
  for (const AnchorEnd& e : out) (e.isEnd ? e.anchor->endAt_ : e.anchor->startAt_) = ends_.insert(e);
}

void StoryAnchors::Unfile(Anchor& a) {
  const bool inOrder = a.inOrder_;
  if (inOrder) UnfileEnds(a);
  Detach(a);
  auto& list = inOrder ? items_ : waiting_;
  std::erase_if(list, [&a](const std::shared_ptr<Anchor>& x) { return x.get() == &a; });
}

void StoryAnchors::Compact() {
  std::erase_if(items_, [this](const std::shared_ptr<Anchor>& x) {
    if (x.use_count() != 1) return false;
    UnfileEnds(*x);
    Detach(*x);
    return true;
  });
  compactAt_ = std::max<std::size_t>(64, items_.size() * 2);
}

std::vector<std::shared_ptr<Anchor>> StoryAnchors::All() const {
  std::vector<std::shared_ptr<Anchor>> out = items_;
  out.insert(out.end(), waiting_.begin(), waiting_.end());
  return out;
}

void StoryAnchors::Place(Anchor& a, int start, int end) {
  if (start == a.Start() && end == a.End()) return;
  UnfileEnds(a);
  a.start_ = start;
  a.end_ = end;
  a.startBehind_ = a.endBehind_ = false;
  FileEnds(a);
}

void StoryAnchors::MoveBoundary(int p) {
  if (p < boundary_) {
    // The ends in (p, boundary] count from the shift from now on.
    for (auto it = ends_.upper_bound(p); it != ends_.end(); ++it) {
      Anchor& a = *it->anchor;
      int& raw = it->isEnd ? a.end_ : a.start_;
      bool& behind = it->isEnd ? a.endBehind_ : a.startBehind_;
      if (behind) {
        if (raw + shift_ > boundary_) break;
        continue;
      }
      raw -= shift_;
      behind = true;
    }
  } else if (p > boundary_) {
    // The ends in [boundary, p) hold their places from now on.
    for (auto it = ends_.lower_bound(boundary_); it != ends_.end(); ++it) {
      Anchor& a = *it->anchor;
      int& raw = it->isEnd ? a.end_ : a.start_;
      bool& behind = it->isEnd ? a.endBehind_ : a.startBehind_;
      const int place = behind ? raw + shift_ : raw;
      if (place >= p) break;
      raw = place;
      behind = false;
    }
  }
  boundary_ = p;
}

void StoryAnchors::Delete(int start, int end) {
  Settle();
  if (ends_.empty()) {
    shift_ -= end - start;
    return;
  }
  MoveBoundary(start);
  // Ends at start and inside hold start (those at start may count from the
  // shift): still in order, in front of those behind.
  for (auto it = ends_.lower_bound(start); it != ends_.end() && it->Place() < end; ++it) {
    Anchor& a = *it->anchor;
    if (it->isEnd) {
      a.end_ = start;
      a.endBehind_ = false;
    } else {
      a.start_ = start;
      a.startBehind_ = false;
    }
  }
  shift_ -= end - start;
}

bool StoryAnchors::InOrderAround(int from, int to) const {
  auto it = ends_.lower_bound(from);
  for (int k = 0; k < 2 && it != ends_.begin(); ++k) --it;
  int previous = INT_MIN, after = 0;
  for (; it != ends_.end() && after < 3; ++it) {
    const int place = it->Place();
    if (place < previous) return false;
    previous = place;
    if (place > to) ++after;
  }
  return true;
}

bool StoryAnchors::AnyWithin(int from, int to) {
  Settle();
  auto it = ends_.lower_bound(from);
  return it != ends_.end() && it->Place() <= to;
}

void AnchorRegistry::Add(const std::shared_ptr<Anchor>& a) {
  if (a->filed_) return;
  lists_[a->story].File(a);
}

void AnchorRegistry::Move(const std::shared_ptr<Anchor>& a, Story* to) {
  if (a->story == to) return;
  std::shared_ptr<Anchor> keep = a;
  if (a->filed_) a->filed_->Unfile(*a);
  a->story = to;
  Add(keep);
}

std::vector<std::shared_ptr<Anchor>> AnchorRegistry::AllOf(const Story* s) {
  StoryAnchors* list = Of(s);
  return list ? list->All() : std::vector<std::shared_ptr<Anchor>>{};
}

}  // namespace word::model
