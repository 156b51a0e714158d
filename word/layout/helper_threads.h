#pragma once
// Threads that help the calling thread with one piece of work at a time,
// started when first asked for and kept for the life of the process, so that
// a command does not pay for starting and ending them each time. They wait
// for work until the process ends. A process forked from one that started
// them has none of them: there the calling thread works alone.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace word::layout {

class HelperThreads {
 public:
  static constexpr int kMax = 7;  // with the calling thread, eight at work

  // Runs `work` on the calling thread and on up to `helpers` helper threads at
  // once, and returns when every one has returned from it; the calling thread
  // does `first` before it. Neither may throw. While another thread runs work
  // here, or no thread can be started, the calling thread does it alone.
  static void Run(int helpers, const std::function<void()>& work, const std::function<void()>& first = {});
  // Starts up to `helpers` helper threads, if not there yet, for work that
  // soon follows: they are ready by the time the calling thread has prepared it.
  static void Prepare(int helpers);

 private:
  HelperThreads() = default;
  static HelperThreads& Pool();
  // Whether this process may use the threads (a forked one may not).
  bool Ours() const;
  void Start(int helpers);
  void Serve(int index);

  std::atomic<bool> busy_{false};  // one piece of work at a time
  std::atomic<int> owner_{0};      // the process whose threads they are
  std::mutex m_;
  std::condition_variable wake_, done_;
  std::vector<std::thread> threads_;
  const std::function<void()>* work_ = nullptr;
  std::uint64_t round_ = 0;  // counts the pieces of work handed out
  int asked_ = 0;            // helpers that take part in this round
  int running_ = 0;          // of them, still at work
};

}  // namespace word::layout
