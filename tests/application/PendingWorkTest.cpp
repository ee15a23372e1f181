#include "application/PendingWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace application {
namespace {

using base::Task;
using base::TaskCompletionSource;

// Waits on the test thread, which has no synchronisation context.
void WaitIdle(PendingWork& work) {
  work.WhenIdleAsync().GetResult();
}

TEST(PendingWork, IdleAtOnceWhenNothingWasTracked) {
  PendingWork work;
  Task<> idle = work.WhenIdleAsync();
  EXPECT_TRUE(idle.IsCompletedSuccessfully());
  EXPECT_THROW(work.Track(Task<>()), base::ArgumentNullException);
}

TEST(PendingWork, OneFaultIsThrownAsItselfByExactlyOneWaitAndReachesTheCallbackOnce) {
  std::atomic<int> callbacks = 0;
  std::exception_ptr reported;
  PendingWork work([&](std::exception_ptr e) {
    reported = e;
    ++callbacks;
  });
  auto fault = std::make_exception_ptr(base::IOException("Disk gone."));
  work.Track(base::FromException(fault));  // failed before anyone waits
  try {
    WaitIdle(work);
    FAIL();
  } catch (const base::IOException& e) {
    EXPECT_EQ(e.Message(), "Disk gone.");
  }
  EXPECT_NO_THROW(WaitIdle(work));
  // The callback runs on the pool after the task leaves the pending list, so it may trail the wait.
  for (int i = 0; i < 2000 && callbacks.load() == 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(callbacks.load(), 1);
  EXPECT_EQ(reported, fault);
  EXPECT_EQ(work.MostRecentFault(), fault);
}

TEST(PendingWork, SeveralFaultsComeTogetherInTheOrderTheyFailed) {
  PendingWork work;
  TaskCompletionSource<> first, second;
  work.Track(second.GetTask());
  work.Track(first.GetTask());
  auto a = std::make_exception_ptr(base::IOException("a"));
  auto b = std::make_exception_ptr(base::FormatException("b"));
  first.SetException(a);
  // Let the first failure be recorded before the second happens.
  while (work.PendingCount() != 1) std::this_thread::yield();
  second.SetException(std::make_exception_ptr(base::AggregateException({b})));  // unwrapped to b
  try {
    WaitIdle(work);
    FAIL();
  } catch (const base::AggregateException& e) {
    EXPECT_EQ(e.Message(), "One or more errors occurred.");
    ASSERT_EQ(e.InnerExceptions().size(), 2u);
    EXPECT_EQ(e.InnerExceptions()[0], a);
    EXPECT_EQ(e.InnerExceptions()[1], b);
  }
}

TEST(PendingWork, CancellationIsNoFaultAndLateWorkIsWaitedFor) {
  std::atomic<int> callbacks = 0;
  PendingWork work([&](std::exception_ptr) { ++callbacks; });
  TaskCompletionSource<> first, late;
  work.Track(first.GetTask());
  Task<> idle = work.WhenIdleAsync();
  work.Track(late.GetTask());  // tracked while the wait is in progress
  first.SetCanceled();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(idle.IsCompleted());
  late.SetResult();
  idle.GetResult();
  EXPECT_EQ(callbacks.load(), 0);
  EXPECT_EQ(work.PendingCount(), 0u);
}

// What a close that cannot wait names: each pending task's own words once, in the order tracked, and one
// line for those tracked without, naming the files that tracked them; a task that ended is no longer named.
TEST(PendingWork, NamesWhatThePendingTasksWrite) {
  PendingWork work;
  TaskCompletionSource<> chat, settings, again, bare1, bare2;
  work.Track(chat.GetTask(), "the conversation \u201cplans\u201d");
  work.Track(settings.GetTask(), "the chat settings");
  work.Track(again.GetTask(), "the chat settings");
  work.Track(bare1.GetTask());
  EXPECT_EQ(work.PendingWhat(),
            (std::vector<std::string>{"the conversation \u201cplans\u201d", "the chat settings",
                                      "one other task (from PendingWorkTest)"}));
  work.Track(bare2.GetTask());
  chat.SetResult();
  for (int i = 0; i < 200 && work.PendingCount() > 4; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(work.PendingWhat(),
            (std::vector<std::string>{"the chat settings", "2 other tasks (from PendingWorkTest)"}));
  for (auto* source : {&settings, &again, &bare1, &bare2}) source->SetResult();
  WaitIdle(work);
  EXPECT_TRUE(work.PendingWhat().empty());
}

TEST(PendingWork, AThrowingCallbackDoesNotEndTheProcess) {
  PendingWork work([](std::exception_ptr) { throw std::runtime_error("callback broke"); });
  work.Track(base::FromException(std::make_exception_ptr(base::IOException("x"))));
  EXPECT_THROW(WaitIdle(work), base::IOException);
}

}  // namespace
}  // namespace application
