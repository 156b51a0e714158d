#pragma once
// Work over a large part's tree shared among the processors: each share a
// stretch of its items, read-only as far as the tree goes.
#include <cstddef>
#include <functional>

#include "word/threads/thread_pool.h"

namespace word::ooxml {

// How many shares `items` make when each should hold at least `least`: one
// per thread of the pool (with the calling one) at most, at least one.
std::size_t SharesFor(std::size_t items, std::size_t least,
                      const threads::ThreadPool& pool = threads::ThreadPool::Process());

// Runs work(0) … work(shares - 1) on the pool's threads and the calling one
// (on the calling one alone when no thread is to be had), and waits for all.
// The first exception a share throws is thrown here once all are done.
void RunShares(std::size_t shares, const std::function<void(std::size_t)>& work,
               threads::ThreadPool& pool = threads::ThreadPool::Process());

// The stretch [begin, end) of `items` that share `share` of `shares` takes.
inline void ShareOf(std::size_t items, std::size_t shares, std::size_t share, std::size_t& begin, std::size_t& end) {
  begin = items * share / shares;
  end = items * (share + 1) / shares;
}

}  // namespace word::ooxml
