#include "word/layout/helper_threads.h"

#include <unistd.h>

#include <algorithm>
#include <system_error>

namespace word::layout {

HelperThreads& HelperThreads::Pool() {
  static HelperThreads& pool = *new HelperThreads;  // never ends: its threads wait on it to the last
  return pool;
}

bool HelperThreads::Ours() const {
  const int owner = owner_;
  return owner == 0 || owner == ::getpid();
}

// Threads started while others work join in no round that began before them.
void HelperThreads::Prepare(int helpers) {
  HelperThreads& pool = Pool();
  if (!pool.Ours()) return;
  std::lock_guard lock(pool.m_);
  pool.Start(std::clamp(helpers, 0, kMax));
}

void HelperThreads::Run(int helpers, const std::function<void()>& work, const std::function<void()>& first) {
  HelperThreads& pool = Pool();
  helpers = std::clamp(helpers, 0, kMax);
  if (helpers == 0 || !pool.Ours() || pool.busy_.exchange(true)) {
    if (first) first();
    work();
    return;
  }
  struct Free {
    std::atomic<bool>& busy;
    ~Free() { busy = false; }
  } free{pool.busy_};
  {
    std::lock_guard lock(pool.m_);
    pool.Start(helpers);
    pool.work_ = &work;
    pool.asked_ = std::min(helpers, static_cast<int>(pool.threads_.size()));
    pool.running_ = pool.asked_;
    ++pool.round_;
  }
  pool.wake_.notify_all();
  if (first) first();
  work();
  std::unique_lock lock(pool.m_);
  pool.done_.wait(lock, [&] { return pool.running_ == 0; });
  pool.work_ = nullptr;
}

// With m_ held.
void HelperThreads::Start(int helpers) {
  owner_ = ::getpid();
  while (static_cast<int>(threads_.size()) < helpers) {
    try {
      threads_.emplace_back([this, index = static_cast<int>(threads_.size())] { Serve(index); });
    } catch (const std::system_error&) {
      return;  // no more threads to be had: those there are do the work
    }
  }
}

void HelperThreads::Serve(int index) {
  std::uint64_t seen = 0;
  std::unique_lock lock(m_);
  for (;;) {
    wake_.wait(lock, [&] { return round_ != seen; });
    seen = round_;
    if (index >= asked_) continue;
    const std::function<void()>& work = *work_;
    lock.unlock();
    work();
    lock.lock();
    if (--running_ == 0) done_.notify_one();
  }
}

}  // namespace word::layout
