#pragma once
// Work on the items [0, count) in chunks, shared between the calling thread,
// which takes the results in order, and the pool's threads, which work ahead
// of it. A thread takes the next chunk nobody took yet; the calling thread
// waits for the chunk of the item it needs next, on a condition, doing that
// chunk itself when nobody took it. Whatever the pool gives, the calling
// thread alone can do all the work.
#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

#include "word/threads/thread_pool.h"

namespace word::layout {

class ChunkScheduler {
 public:
  // What a thread does with the chunk of items [from, to). Each thread has
  // its own, made on that thread.
  using Worker = std::function<void(int from, int to)>;

  ChunkScheduler(int count, int chunk);

  int Chunks() const { return chunks_; }
  int ChunkOf(int item) const { return item / chunk_; }

  // Runs `inOrder` on the calling thread while up to `helpers` threads of
  // the pool each do chunks with a worker made by `makeWorker`; returns when
  // all are done, throwing what the first to fail threw.
  void Run(int helpers, const std::function<void()>& inOrder, const std::function<Worker()>& makeWorker,
           threads::ThreadPool& pool = threads::ThreadPool::Process());

  // From `inOrder`: waits until the chunk of `item` is done, doing chunks with
  // `own` while nobody took that one; after a thread failed, throws what it
  // threw. While it waits, `meanwhile` (if given) may do something else: it
  // returns false when there was nothing to do, and the wait then sleeps
  // until a chunk is done. Chunks further on are left to the others: the
  // calling thread, which takes every result in order, would fall behind
  // doing them.
  void WaitFor(int item, const Worker& own, const std::function<bool()>& meanwhile = {});

 private:
  // Does the next chunk nobody took yet with `work`; false when none is left.
  bool Take(const Worker& work);
  void Fail();

  const int count_, chunk_, chunks_;
  std::atomic<int> next_{0};                   // the first item not yet taken
  std::unique_ptr<std::atomic<bool>[]> done_;  // by chunk
  std::atomic<bool> stopped_{false};
  std::mutex m_;  // guards failed_; the calling thread sleeps on it
  std::condition_variable changed_;  // a chunk was done, or a thread failed
  std::exception_ptr failed_;        // what the first thread to fail threw
  int lastDone_ = -1;  // the calling thread found the chunks up to this one done (it takes them in order)
};

}  // namespace word::layout
