/*
 * Checks a counting gate whose slots are taken by awaiting a task and given back by a separate
 * call. The first two tests step through the queue by hand on one thread; the last lets many pool
 * tasks compete while some of their waits are cancelled. In each of them the final count shows
 * whether a slot was lost or handed out twice.
 */
#include "base/AsyncSemaphore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace base {
namespace {

TEST(AsyncSemaphore, WaitersQueueForSlotsInOrder) {
  AsyncSemaphore gate(1);
  Task<> first = gate.WaitAsync();
  EXPECT_TRUE(first.IsCompletedSuccessfully());
  EXPECT_EQ(gate.CurrentCount(), 0);
  Task<> second = gate.WaitAsync();
  Task<> third = gate.WaitAsync();
  EXPECT_FALSE(second.IsCompleted());
  // The freed slot goes straight to the longest waiter: second completes while third stays
  // pending.
  gate.Release();
  second.Wait();
  EXPECT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_FALSE(third.IsCompleted());
  gate.Release();
  third.Wait();
  // Gives back third's slot; with nobody waiting the count itself rises, from 0 to 1.
  gate.Release();
  EXPECT_EQ(gate.CurrentCount(), 1);
  EXPECT_THROW(AsyncSemaphore(-1), ArgumentOutOfRangeException);
}

TEST(AsyncSemaphore, CancellingAWaitGivesUpItsPlaceOnly) {
  AsyncSemaphore gate(0);
  EXPECT_TRUE(gate.WaitAsync(CancellationToken::Canceled()).IsCanceled());
  CancellationTokenSource cts;
  Task<> cancelled = gate.WaitAsync(cts.Token());
  Task<> next = gate.WaitAsync();
  cts.Cancel();
  cancelled.Wait();
  EXPECT_TRUE(cancelled.IsCanceled());
  gate.Release();  // goes to the waiter behind, not to the cancelled one
  next.Wait();
  EXPECT_TRUE(next.IsCompletedSuccessfully());
  EXPECT_EQ(gate.CurrentCount(), 0);
}

// Holds a slot briefly, noting how many holders there are at once.
Task<> Occupy(std::shared_ptr<AsyncSemaphore> gate, CancellationToken token, std::atomic<int>* running,
              std::atomic<int>* most) {
  auto waiting = gate->WaitAsync(token);
  co_await waiting.ConfigureAwait(false);
  int now = ++*running;
  int seen = most->load();
  // A failed exchange reloads seen, so the loop ends once this holder's number is stored or a
  // higher one is there.
  while (now > seen && !most->compare_exchange_weak(seen, now)) {
  }
  std::this_thread::yield();
  --*running;
  gate->Release();
}

TEST(AsyncSemaphore, NeverLetsMoreThanItsCountRunAtOnce) {
  auto gate = std::make_shared<AsyncSemaphore>(3);
  std::atomic<int> running{0}, most{0};
  std::vector<std::unique_ptr<CancellationTokenSource>> sources;
  std::vector<Task<>> work;
  for (int i = 0; i < 200; ++i) {
    sources.push_back(std::make_unique<CancellationTokenSource>());
    CancellationToken token = sources.back()->Token();
    work.push_back(
        base::Run([gate, token, &running, &most] { return Occupy(gate, token, &running, &most); }));
    // Cancels 29 of the 200 after their work is queued, so the cancellation may land before,
    // during or after the wait.
    if (i % 7 == 0) sources.back()->Cancel();
  }
  for (auto& task : work) task.Wait();
  EXPECT_LE(most.load(), 3);
  EXPECT_EQ(gate->CurrentCount(), 3);
}

}  // namespace
}  // namespace base
