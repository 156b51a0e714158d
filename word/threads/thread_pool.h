#pragma once
// The process's threads beside the calling one, shared by everything that
// spreads work over the processors (the layout, the save's deflation, the
// reader's walks over large parts). They are started when first given work,
// one fewer than the processors the process may use (none on one processor),
// and kept for the life of the process. Work is handed over as tasks of a
// TaskGroup, which its owner waits for on a condition, doing the tasks no
// thread took itself: a thread that cannot be started, or a process forked
// from one that started them, means the calling thread does the work alone.
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace word::threads {

class TaskGroup;

class ThreadPool {
 public:
  static constexpr int kMaxHelpers = 15;
  // How a thread is started: std::thread by default; tests hand in one that fails.
  using Starter = std::function<std::thread(std::function<void()>)>;

  // A pool of up to `helpers` threads (clamped to [0, kMaxHelpers]).
  explicit ThreadPool(int helpers, Starter start = {});
  // Stops and joins its threads; every group must be gone.
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // The process's pool, with UsableProcessors() - 1 helpers. Never destroyed:
  // its threads wait on it to the last.
  static ThreadPool& Process();

  // The threads it may start beside the calling one.
  int Helpers() const { return helpers_; }
  // The threads it started so far.
  int Started();
  // Starts its threads now, for work that soon follows.
  void Start();

  // For tests: called before each task is queued; what it throws, Run()
  // throws (as an allocation that fails there would).
  void SetQueueFault(std::function<void()> fault);

 private:
  friend class TaskGroup;
  bool Ours() const;
  void StartLocked();
  void Serve();

  const int helpers_;
  const Starter start_;
  const int owner_;  // the process whose threads they are
  std::mutex m_;
  std::condition_variable wake_;
  std::vector<std::thread> threads_;
  std::deque<TaskGroup*> ready_;  // one entry per task queued, in order
  std::function<void()> queueFault_;
  bool startFailed_ = false;
  bool stop_ = false;
};

// Tasks run on a pool's threads that their owner waits for. The tasks may
// run on any thread, in any order, at once; each may throw.
class TaskGroup {
 public:
  explicit TaskGroup(ThreadPool& pool = ThreadPool::Process());
  // Drops the tasks not yet begun and waits for those running, so that what
  // they read may end with the group's owner.
  ~TaskGroup();
  TaskGroup(const TaskGroup&) = delete;
  TaskGroup& operator=(const TaskGroup&) = delete;

  // The threads beside the calling one that may take its tasks.
  int Helpers() const { return alone_ ? 0 : pool_.Helpers(); }
  // Queues a task for the pool's threads (Wait() does it if none takes it).
  void Run(std::function<void()> task);
  // Does the tasks no thread took on the calling thread and waits for the
  // others; then throws what the first task to fail threw.
  void Wait();

 private:
  friend class ThreadPool;
  void Do(std::function<void()>& task);

  ThreadPool& pool_;
  const bool alone_;  // no threads to be had: everything waits for Wait()
  std::deque<std::function<void()>> tasks_;  // not begun
  int running_ = 0;                          // begun on the pool's threads
  std::condition_variable done_;
  std::exception_ptr failure_;
};

}  // namespace word::threads
