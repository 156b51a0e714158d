#include "word/ooxml/parallel_shares.h"

#include <algorithm>

namespace word::ooxml {

std::size_t SharesFor(std::size_t items, std::size_t least, const threads::ThreadPool& pool) {
  const auto threads = static_cast<std::size_t>(pool.Helpers()) + 1;
  return std::clamp<std::size_t>(least == 0 ? items : items / least, 1, threads);
}

// Every share a task: the calling thread takes up those no thread of the
// pool took. Should queueing one fail, the group's end waits for those begun.
void RunShares(std::size_t shares, const std::function<void(std::size_t)>& work, threads::ThreadPool& pool) {
  threads::TaskGroup group(pool);
  for (std::size_t share = 1; share < shares; ++share) group.Run([&work, share] { work(share); });
  group.Run([&work] { work(0); });
  group.Wait();
}

}  // namespace word::ooxml
