#include "base/ThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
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
  const int callers = ThreadPool::ThreadCount();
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
  const int blocked = ThreadPool::ThreadCount() + 2;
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

}  // namespace
}  // namespace base
