// The process's threads: how many the processors allow, work that is done
// whatever threads can be had, and saves and walks that end cleanly when an
// allocation fails on the way.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <zlib.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <new>
#include <numeric>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "ooxml_document_model.h"
#include "word/layout/chunk_scheduler.h"
#include "word/model/error.h"
#include "word/ooxml/deflated_parts.h"
#include "word/ooxml/docx_reader.h"
#include "word/ooxml/docx_writer.h"
#include "word/ooxml/parallel_shares.h"
#include "word/threads/processors.h"
#include "word/threads/thread_pool.h"

using word::threads::ProcessorLimits;
using word::threads::ProcessorsFor;
using word::threads::TaskGroup;
using word::threads::ThreadPool;

namespace {

TEST(Processors, TheAffinityAndTheQuotaBoundTheCount) {
  struct Case {
    const char* what;
    ProcessorLimits limits;
    int processors;
  } cases[] = {
      {"affinity alone", {8, 16, {}}, 8},
      {"affinity of one processor", {1, 16, {"max 100000", "-1 100000"}}, 1},
      {"affinity unknown: the machine's", {0, 4, {}}, 4},
      {"v2 without a quota", {8, 8, {"max 100000"}}, 8},
      {"v2 half a processor", {8, 8, {"50000 100000"}}, 1},
      {"v2 one and a half, rounded up", {8, 8, {"150000 100000"}}, 2},
      {"v2 a quota past the affinity", {2, 8, {"800000 100000"}}, 2},
      {"a group above bounds it tighter", {8, 8, {"max 100000", "300000 100000", "max 100000"}}, 3},
      {"v1 without a quota", {8, 8, {"-1 100000"}}, 8},
      {"v1 two processors", {8, 8, {"200000 100000"}}, 2},
      {"v1 and v2 both", {8, 8, {"400000 100000", "300000 100000"}}, 3},
      {"damaged files are no bound", {6, 8, {"lots 100000", "50000 0", "50000", "x 100000"}}, 6},
      {"a zero quota is no bound", {6, 8, {"0 100000"}}, 6},
  };
  for (const Case& c : cases) EXPECT_EQ(ProcessorsFor(c.limits), c.processors) << c.what;
}

TEST(Processors, OneProcessorOfAffinityMeansNoThreadsAreStarted) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu(), &one);
    if (::sched_setaffinity(0, sizeof one, &one) != 0) ::_exit(2);
    const int processors = ProcessorsFor(word::threads::ReadProcessorLimits());
    ThreadPool pool(processors - 1);
    std::atomic<int> done{0};
    word::ooxml::RunShares(8, [&](std::size_t) { ++done; }, pool);
    ::_exit(processors == 1 && pool.Helpers() == 0 && pool.Started() == 0 && done == 8 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

// A pool whose threads fail to start after the first `good` ones, as when
// memory or the system's threads run out.
ThreadPool FailingPool(int helpers, int good) {
  return ThreadPool(helpers, [good, started = 0](std::function<void()> f) mutable {
    if (started++ >= good) throw std::bad_alloc();
    return std::thread(std::move(f));
  });
}

TEST(ThreadPool, WorkIsDoneWhateverThreadsCanBeStarted) {
  for (const auto& [helpers, good] : {std::pair{0, 0}, {3, 0}, {3, 1}, {3, 3}}) {
    SCOPED_TRACE(std::to_string(helpers) + " helpers, " + std::to_string(good) + " start");
    ThreadPool pool = FailingPool(helpers, good);
    std::vector<long> sums(64, 0);
    std::mutex lock;
    std::set<std::thread::id> ran;
    word::ooxml::RunShares(sums.size(), [&](std::size_t share) {
      for (long i = 0; i < 10000; ++i) sums[share] += i % 7;
      std::lock_guard guard(lock);
      ran.insert(std::this_thread::get_id());
    }, pool);
    for (long sum : sums) EXPECT_EQ(sum, 29994);
    EXPECT_EQ(pool.Started(), std::min(helpers, good));
    EXPECT_LE(static_cast<int>(ran.size()), pool.Started() + 1);
    if (pool.Started() == 0) {
      EXPECT_EQ(*ran.begin(), std::this_thread::get_id());
    }
  }
}

TEST(ThreadPool, TheFirstFailureIsThrownOnceEveryTaskIsDone) {
  ThreadPool pool(3);
  std::atomic<int> finished{0};
  TaskGroup group(pool);
  for (int i = 0; i < 20; ++i) {
    group.Run([&, i] {
      ++finished;
      if (i % 5 == 0) throw std::runtime_error("task " + std::to_string(i));
    });
  }
  EXPECT_THROW(group.Wait(), std::runtime_error);
  EXPECT_EQ(finished, 20);
  // The group is whole again: later tasks run and nothing is thrown twice.
  group.Run([&] { ++finished; });
  group.Wait();
  EXPECT_EQ(finished, 21);
}

// Queueing that fails part of the way leaves no share running once the
// failure is thrown, and the data the shares read may go right away.
TEST(ThreadPool, AWalkWhoseQueueingFailsLeavesNoShareRunning) {
  ThreadPool pool(3);
  int queued = 0;
  pool.SetQueueFault([&] {
    if (++queued == 3) throw std::bad_alloc();
  });
  std::atomic<int> running{0};
  auto shares = std::make_unique<std::vector<int>>(16, 1);
  EXPECT_THROW(word::ooxml::RunShares(shares->size(), [&](std::size_t share) {
    ++running;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    (*shares)[share] += 1;
    --running;
  }, pool), std::bad_alloc);
  EXPECT_EQ(running, 0);
  shares.reset();
  pool.SetQueueFault({});
}

TEST(ChunkScheduler, TheCallingThreadTakesEveryChunkInOrderWhateverThePoolGives) {
  constexpr int kItems = 1000, kChunk = 16;
  for (int good : {0, 1, 3}) {
    SCOPED_TRACE(good);
    ThreadPool pool = FailingPool(3, good);
    std::vector<int> done(kItems, 0);
    word::layout::ChunkScheduler chunks(kItems, kChunk);
    std::vector<int> seen;
    auto work = [&](int from, int to) {
      for (int k = from; k < to; ++k) done[static_cast<std::size_t>(k)] = k + 1;
    };
    chunks.Run(3, [&] {
      for (int k = 0; k < kItems; ++k) {
        chunks.WaitFor(k, work);
        seen.push_back(done[static_cast<std::size_t>(k)]);
      }
    }, [&] { return work; }, pool);
    std::vector<int> expected(kItems);
    std::iota(expected.begin(), expected.end(), 1);
    EXPECT_EQ(seen, expected);
  }
}

TEST(ChunkScheduler, AWorkerThatFailsStopsTheWaitWithItsFailure) {
  ThreadPool pool(2);
  word::layout::ChunkScheduler chunks(10000, 8);
  auto work = [](int from, int) {
    if (from >= 4000) throw std::runtime_error("chunk");
  };
  EXPECT_THROW(chunks.Run(2, [&] {
    for (int k = 0; k < 10000; ++k) chunks.WaitFor(k, work);
  }, [&]() -> word::layout::ChunkScheduler::Worker { return work; }, pool), std::runtime_error);
}

// A save whose memory runs out while its parts are being deflated on other
// threads says so, and the next save is whole: the failure comes at the first
// piece, amid the document's pieces, and at each of the last parts, handed
// over while the pieces before them are deflated.
TEST(ThreadPool, ASaveWhoseMemoryRunsOutWhileDeflatingSaysSo) {
  const auto doc = ooxml_test::ManyParagraphs(20000);
  ThreadPool& pool = ThreadPool::Process();
  int queued = 0;
  pool.SetQueueFault([&] { ++queued; });
  word::ooxml::WriteDocx(*doc, u"t.docx");
  const int pieces = queued;
  ASSERT_GT(pieces, 8);
  for (int failAt : {1, pieces / 2, pieces - 3, pieces - 2, pieces - 1, pieces}) {
    SCOPED_TRACE(failAt);
    queued = 0;
    pool.SetQueueFault([&] {
      if (++queued == failAt) throw std::bad_alloc();
    });
    try {
      word::ooxml::WriteDocx(*doc, u"t.docx");
      ADD_FAILURE() << "saved with " << queued << " pieces";
    } catch (const word::Error& e) {
      EXPECT_EQ(e.Number(), word::err::kSaveFailed);
      EXPECT_NE(e.Description().find(u"t.docx"), word::Text::npos);
      EXPECT_NE(e.Description().find(u"内存不足"), word::Text::npos);
    }
  }
  pool.SetQueueFault({});
  const auto back = word::ooxml::ReadDocx(word::ooxml::WriteDocx(*doc, u"t.docx"), u"t.docx");
  EXPECT_EQ(back->main.ParaCount(), doc->main.ParaCount());
}

// Memory running out is said as such; another failure of the compressor
// names the part and what failed.
TEST(ThreadPool, AFailedDeflationSaysWhatFailed) {
  using word::ooxml::DeflateFailure;
  EXPECT_EQ(DeflateFailure({Z_MEM_ERROR, 0}, "word/document.xml"), u"内存不足。");
  const word::Text stream = DeflateFailure({Z_STREAM_ERROR, 2}, "word/styles.xml");
  EXPECT_NE(stream.find(u"word/styles.xml"), word::Text::npos);
  EXPECT_NE(stream.find(u"stream error"), word::Text::npos);
  EXPECT_EQ(stream.find(u"内存不足"), word::Text::npos);
}

}  // namespace
