#pragma once
// Work over a large part's tree shared among the cores: each share a stretch
// of its items, read-only as far as the tree goes.
#include <cstddef>
#include <functional>

namespace word::ooxml {

// How many shares `items` make when each should hold at least `least`: one
// per core at most, at least one.
std::size_t SharesFor(std::size_t items, std::size_t least);

// Runs work(0) … work(shares - 1), the first on the calling thread and each
// other on a thread of its own (on the calling thread when no thread is to be
// had), and waits for all. The first exception a share throws is thrown here
// once all are done.
void RunShares(std::size_t shares, const std::function<void(std::size_t)>& work);

// The stretch [begin, end) of `items` that share `share` of `shares` takes.
inline void ShareOf(std::size_t items, std::size_t shares, std::size_t share, std::size_t& begin, std::size_t& end) {
  begin = items * share / shares;
  end = items * (share + 1) / shares;
}

}  // namespace word::ooxml
