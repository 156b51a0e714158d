#include "word/layout/chunk_scheduler.h"

#include <algorithm>

namespace word::layout {

ChunkScheduler::ChunkScheduler(int count, int chunk)
    : count_(count), chunk_(chunk), chunks_(count / chunk + 1),
      done_(std::make_unique<std::atomic<bool>[]>(static_cast<std::size_t>(chunks_))) {}

void ChunkScheduler::Run(int helpers, const std::function<void()>& inOrder, const std::function<Worker()>& makeWorker,
                         threads::ThreadPool& pool) {
  threads::TaskGroup group(pool);
  auto help = [&] {
    try {
      const Worker work = makeWorker();
      while (Take(work)) {
      }
    } catch (...) {
      Fail();
    }
  };
  try {
    for (int i = std::min(helpers, group.Helpers()); i > 0; --i) group.Run(help);
  } catch (...) {
    // No more helpers to be had: those queued and the calling thread do it.
  }
  try {
    inOrder();
  } catch (...) {
    Fail();
  }
  group.Wait();
  if (failed_) std::rethrow_exception(failed_);
}

bool ChunkScheduler::Take(const Worker& work) {
  const int from = next_.fetch_add(chunk_);
  if (from >= count_) return false;
  work(from, std::min(count_, from + chunk_));
  done_[static_cast<std::size_t>(from / chunk_)].store(true, std::memory_order_release);
  // Through the lock, so that a thread about to sleep on it hears of it.
  { std::lock_guard lock(m_); }
  changed_.notify_all();
  return true;
}

void ChunkScheduler::WaitFor(int item, const Worker& own, const std::function<bool()>& meanwhile) {
  const int chunk = ChunkOf(item);
  if (chunk <= lastDone_) return;
  // The flags of the chunks share cache lines the helpers write: each is
  // read until it is found set, once.
  std::atomic<bool>& done = done_[static_cast<std::size_t>(chunk)];
  while (!done.load(std::memory_order_acquire)) {
    if (stopped_.load(std::memory_order_acquire)) {
      std::lock_guard lock(m_);
      std::rethrow_exception(failed_);
    }
    if (next_.load(std::memory_order_relaxed) <= item && Take(own)) continue;
    if (meanwhile && meanwhile()) continue;
    std::unique_lock lock(m_);
    changed_.wait(lock, [&] { return done.load(std::memory_order_acquire) || stopped_.load(std::memory_order_acquire); });
  }
  lastDone_ = chunk;
}

void ChunkScheduler::Fail() {
  {
    std::lock_guard lock(m_);
    if (!failed_) failed_ = std::current_exception();
    next_ = count_;
    stopped_.store(true, std::memory_order_release);
  }
  changed_.notify_all();
}

}  // namespace word::layout
