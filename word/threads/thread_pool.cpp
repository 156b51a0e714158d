#include "word/threads/thread_pool.h"

#include <unistd.h>

#include <algorithm>
#include <utility>

#include "word/threads/processors.h"

namespace word::threads {

ThreadPool::ThreadPool(int helpers, Starter start)
    : helpers_(std::clamp(helpers, 0, kMaxHelpers)),
      start_(start ? std::move(start) : [](std::function<void()> f) { return std::thread(std::move(f)); }),
      owner_(::getpid()) {}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard lock(m_);
    stop_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

ThreadPool& ThreadPool::Process() {
  static ThreadPool& pool = *new ThreadPool(UsableProcessors() - 1);
  return pool;
}

bool ThreadPool::Ours() const { return owner_ == ::getpid(); }

int ThreadPool::Started() {
  std::lock_guard lock(m_);
  return static_cast<int>(threads_.size());
}

void ThreadPool::Start() {
  if (helpers_ == 0 || !Ours()) return;
  std::lock_guard lock(m_);
  StartLocked();
}

void ThreadPool::SetQueueFault(std::function<void()> fault) {
  std::lock_guard lock(m_);
  queueFault_ = std::move(fault);
}

// With m_ held. A thread that fails to start, for whatever reason, leaves
// the work to those there are and to the calling thread; none is tried again.
void ThreadPool::StartLocked() {
  if (startFailed_ || static_cast<int>(threads_.size()) >= helpers_) return;
  try {
    threads_.reserve(static_cast<std::size_t>(helpers_));  // so that keeping a started thread cannot fail
    while (static_cast<int>(threads_.size()) < helpers_) threads_.push_back(start_([this] { Serve(); }));
  } catch (...) {
    startFailed_ = true;
  }
}

void ThreadPool::Serve() {
  std::unique_lock lock(m_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !ready_.empty(); });
    if (stop_) return;
    TaskGroup& group = *ready_.front();
    ready_.pop_front();
    if (group.tasks_.empty()) continue;  // its owner took it
    std::function<void()> task = std::move(group.tasks_.front());
    group.tasks_.pop_front();
    ++group.running_;
    lock.unlock();
    group.Do(task);
    lock.lock();
    // Told with the lock held: once it is let go, the group may be gone.
    if (--group.running_ == 0) group.done_.notify_all();
  }
}

TaskGroup::TaskGroup(ThreadPool& pool) : pool_(pool), alone_(pool.Helpers() == 0 || !pool.Ours()) {}

TaskGroup::~TaskGroup() {
  if (alone_) return;
  std::unique_lock lock(pool_.m_);
  tasks_.clear();
  std::erase(pool_.ready_, this);
  done_.wait(lock, [this] { return running_ == 0; });
}

void TaskGroup::Do(std::function<void()>& task) {
  try {
    task();
  } catch (...) {
    std::unique_lock lock(pool_.m_, std::defer_lock);
    if (!alone_) lock.lock();
    if (!failure_) failure_ = std::current_exception();
  }
  task = nullptr;  // what it holds goes before the owner hears it is done
}

void TaskGroup::Run(std::function<void()> task) {
  if (alone_) {
    if (pool_.queueFault_) pool_.queueFault_();
    tasks_.push_back(std::move(task));
    return;
  }
  {
    std::lock_guard lock(pool_.m_);
    if (pool_.queueFault_) pool_.queueFault_();
    pool_.StartLocked();
    tasks_.push_back(std::move(task));
    try {
      pool_.ready_.push_back(this);
    } catch (...) {
      tasks_.pop_back();
      throw;
    }
  }
  pool_.wake_.notify_one();
}

void TaskGroup::Wait() {
  std::unique_lock lock(pool_.m_, std::defer_lock);
  if (!alone_) lock.lock();
  for (;;) {
    if (!tasks_.empty()) {
      std::function<void()> task = std::move(tasks_.front());
      tasks_.pop_front();
      if (!alone_) lock.unlock();
      Do(task);
      if (!alone_) lock.lock();
    } else if (running_ == 0) {
      break;
    } else {
      done_.wait(lock);
    }
  }
  std::exception_ptr failure = std::exchange(failure_, nullptr);
  if (!alone_) lock.unlock();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace word::threads
