#include "word/ooxml/parallel_shares.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace word::ooxml {

std::size_t SharesFor(std::size_t items, std::size_t least) {
  const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
  return std::clamp<std::size_t>(least == 0 ? items : items / least, 1, cores);
}

void RunShares(std::size_t shares, const std::function<void(std::size_t)>& work) {
  std::mutex lock;
  std::exception_ptr failure;
  auto run = [&](std::size_t share) {
    try {
      work(share);
    } catch (...) {
      std::lock_guard<std::mutex> guard(lock);
      if (!failure) failure = std::current_exception();
    }
  };
  std::vector<std::thread> threads;
  std::vector<std::size_t> left;  // shares no thread took
  for (std::size_t share = 1; share < shares; ++share) {
    try {
      threads.emplace_back(run, share);
    } catch (const std::system_error&) {
      left.push_back(share);
    }
  }
  run(0);
  for (std::size_t share : left) run(share);
  for (std::thread& t : threads) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace word::ooxml
