#include "base/ThreadPool.h"

#include "base/Task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace base {
namespace {

TEST(ThreadPoolRunSideBySide, RunsEveryPieceOnceBeforeReturning) {
  for (int count : {0, 1, 2, 7, 64}) {
    std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
    ThreadPool::RunSideBySide(count, [&](int i) {
      // Long enough for the workers to take pieces of their own.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      runs[static_cast<size_t>(i)].fetch_add(1);
    });
    for (int i = 0; i < count; ++i) EXPECT_EQ(runs[static_cast<size_t>(i)].load(), 1) << count << ": " << i;
  }
  EXPECT_GE(ThreadPool::ProcessorCount(), 1);
}

// A caller on a pool thread takes pieces itself rather than wait for workers that may all be busy, so
// pieces run side by side from every worker at once still finish.
TEST(ThreadPoolRunSideBySide, FinishesFromEveryWorkerAtOnce) {
  const int callers = ThreadPool::StartNowLimit();
  std::atomic<int> pieces{0};
  std::vector<std::promise<void>> done(static_cast<size_t>(callers));
  std::vector<std::future<void>> finished;
  for (auto& promise : done) finished.push_back(promise.get_future());
  for (int c = 0; c < callers; ++c) {
    ThreadPool::QueueUserWorkItem([&, c] {
      ThreadPool::RunSideBySide(4, [&](int) { pieces.fetch_add(1); });
      done[static_cast<size_t>(c)].set_value();
    });
  }
  for (auto& f : finished) ASSERT_EQ(f.wait_for(std::chrono::seconds(20)), std::future_status::ready);
  EXPECT_EQ(pieces.load(), 4 * callers);
}

// A piece's failure reaches the caller once every piece has run, whichever thread it ran on.
TEST(ThreadPoolRunSideBySide, RethrowsAFailureAfterEveryPieceRan) {
  std::atomic<int> ran{0};
  EXPECT_THROW(ThreadPool::RunSideBySide(16,
                                         [&](int i) {
                                           std::this_thread::sleep_for(std::chrono::microseconds(100));
                                           ran.fetch_add(1);
                                           if (i == 5 || i == 11) throw std::runtime_error("piece failed");
                                         }),
               std::runtime_error);
  EXPECT_EQ(ran.load(), 16);
}

// Workers blocked on work queued behind them: the pool adds workers while the queue stands still, so the
// releasing piece runs however many workers it already has.
TEST(ThreadPool, WorkQueuedBehindEveryBlockedWorkerStillRuns) {
  const int blocked = ThreadPool::StartNowLimit() + 2;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<int> finished{0};
  for (int i = 0; i < blocked; ++i)
    ThreadPool::QueueUserWorkItem([&, released] {
      released.wait();
      finished.fetch_add(1);
    });
  std::promise<void> ran;
  ThreadPool::QueueUserWorkItem([&] {
    release.set_value();
    ran.set_value();
  });
  ASSERT_EQ(ran.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
  while (finished.load() < blocked) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Waits up to `limit` for `done`, looking every 10 ms.
template <class Done>
bool WaitUntil(Done done, std::chrono::seconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// More work held up than the pool may ever have threads for: the count grows to the ceiling and no
// further however long the work is held, reports the threads there are, and falls back to the
// start-now workers once the work is done and the added workers were idle a while.
TEST(ThreadPool, GrowsToItsCeilingWhileWorkIsHeldAndShrinksOnceIdle) {
  const int ceiling = ThreadPool::MaxThreadCount();
  ASSERT_GE(ceiling, ThreadPool::StartNowLimit());
  const int held = ceiling + 4;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  std::atomic<int> running{0}, finished{0};
  for (int i = 0; i < held; ++i)
    ThreadPool::QueueUserWorkItem([&, released] {
      running.fetch_add(1);
      released.wait();
      finished.fetch_add(1);
    });
  // A worker every 100 ms or so past the start-now ones: about seven seconds to the ceiling.
  const bool reached = WaitUntil([&] { return running.load() == ceiling; }, std::chrono::seconds(60));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const int atCeiling = ThreadPool::ThreadCount();
  const int ranThen = running.load();
  release.set_value();
  ASSERT_TRUE(WaitUntil([&] { return finished.load() == held; }, std::chrono::seconds(60)));
  EXPECT_TRUE(reached) << running.load() << " pieces ran of " << ceiling;
  EXPECT_EQ(ranThen, ceiling) << "no worker past the ceiling";
  EXPECT_EQ(atCeiling, ceiling);
  EXPECT_TRUE(WaitUntil([] { return ThreadPool::ThreadCount() <= ThreadPool::StartNowLimit(); },
                        std::chrono::seconds(30)))
      << ThreadPool::ThreadCount() << " threads left";
}

// Workers blocked on a task are not counted towards the ceiling, however many block: the piece queued
// behind them that completes the task still runs, the pool adds no more workers than the blocked ones
// leave room for, and it is back within its ceiling once they are done.
TEST(ThreadPool, WorkBlockedOnATaskPastTheCeilingLeavesRoomForWhatItWaitsFor) {
  const int ceiling = ThreadPool::MaxThreadCount();
  for (const int blocked : {ceiling + 4, 2 * ceiling + 1, 3 * ceiling}) {
    SCOPED_TRACE(blocked);
    TaskCompletionSource<int> source;
    Task<int> task = source.GetTask();
    std::atomic<int> waiting{0}, finished{0}, mostThreads{0};
    for (int i = 0; i < blocked; ++i)
      ThreadPool::QueueUserWorkItem([&, task] {
        ++waiting;
        task.Wait();
        ++finished;
      });
    ThreadPool::QueueUserWorkItem([&] {
      // Every other piece is blocked by now, or soon will be.
      while (waiting.load() < blocked) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      mostThreads = ThreadPool::ThreadCount();
      source.SetResult(1);
    });
    if (!WaitUntil([&] { return finished.load() == blocked; }, std::chrono::seconds(20))) {
      // The pool is stuck for good: nothing after this test could run.
      ADD_FAILURE() << finished.load() << " of " << blocked << " blocked pieces ended, " << waiting.load()
                    << " ran";
      std::fflush(stdout);
      std::_Exit(1);
    }
    EXPECT_GT(mostThreads.load(), blocked);
    EXPECT_LE(mostThreads.load(), blocked + ceiling);
    // Once the task is done the workers past the ceiling end as they finish, not a few idle seconds
    // later, so what comes next never runs on more than the ceiling.
    EXPECT_TRUE(WaitUntil([&] { return ThreadPool::ThreadCount() <= ceiling; }, std::chrono::seconds(2)))
        << ThreadPool::ThreadCount() << " threads left";
  }
}

// The way out's quiesce runs what was queued before it and what is running, then nothing more; it is
// for good, so each case runs in a process of its own.
void QuiesceAfterQueuedWork() {
  std::atomic<int> ran{0};
  std::atomic<bool> late{false};
  for (int i = 0; i < 3; ++i)
    ThreadPool::QueueUserWorkItem([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      ran.fetch_add(1);
    });
  // Queued from a worker while the quiesce waits: still before the pool closes.
  ThreadPool::QueueUserWorkItem([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    ThreadPool::QueueUserWorkItem([&] { ran.fetch_add(1); });
  });
  const bool settled = ThreadPool::Quiesce(std::chrono::seconds(20));
  const int before = ran.load();
  ThreadPool::QueueUserWorkItem([&] { late = true; });
  ThreadPool::Schedule(std::chrono::milliseconds(1), [&] { late = true; });
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  std::fprintf(stderr, "settled=%d ran=%d late=%d\n", settled, before, late.load());
  std::_Exit(0);
}

void QuiesceWhileWorkHangs() {
  std::promise<void> never;
  auto hang = std::make_shared<std::shared_future<void>>(never.get_future().share());
  ThreadPool::QueueUserWorkItem([hang] { hang->wait(); });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const auto start = std::chrono::steady_clock::now();
  const bool settled = ThreadPool::Quiesce(std::chrono::milliseconds(100));
  const bool bounded = std::chrono::steady_clock::now() - start < std::chrono::seconds(5);
  std::fprintf(stderr, "settled=%d bounded=%d\n", settled, bounded);
  std::_Exit(0);
}

TEST(ThreadPoolQuiesceDeathTest, RunsWhatWasQueuedThenTakesNothingMore) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(QuiesceAfterQueuedWork(), ::testing::ExitedWithCode(0), "settled=1 ran=4 late=0");
  EXPECT_EXIT(QuiesceWhileWorkHangs(), ::testing::ExitedWithCode(0), "settled=0 bounded=1");
}

}  // namespace
}  // namespace base
