/*
 * Exercises the queue that brings work onto the frame thread, with the test's own thread as owner.
 * Posted work waits for a drain, sent work runs at once on the owner or blocks another thread
 * until the owner drains, and the awaitable resumes a coroutine there. Wherever a second thread is
 * waiting, the test has to keep draining, or neither side would go on.
 */
#include "tirsane/scene/FrameDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "base/Exceptions.h"
#include "base/Task.h"

namespace tirsane {
namespace {

using namespace std::chrono_literals;

TEST(FrameDispatcher, DrainRunsWhatWasQueuedInOrderAndLeavesLaterWorkForTheNextFrame) {
  FrameDispatcher dispatcher;
  std::vector<int> ran;
  dispatcher.Post([&] { ran.push_back(1); });
  dispatcher.Post([&] {
    ran.push_back(2);
    dispatcher.Post([&] { ran.push_back(4); });
  });
  dispatcher.Post([&] { ran.push_back(3); });
  EXPECT_TRUE(ran.empty());  // Post never runs inline, even on the owner thread
  // The count is 3 although a fourth callback is queued during the drain: work that posts itself
  // again cannot hold up a frame for good.
  EXPECT_EQ(dispatcher.Drain(nullptr), 3);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(dispatcher.Drain(nullptr), 1);
  EXPECT_EQ(ran.back(), 4);
  EXPECT_EQ(dispatcher.Drain(nullptr), 0);
}

TEST(FrameDispatcher, AFailingCallbackIsReportedAndTheRestStillRun) {
  FrameDispatcher dispatcher;
  int after = 0;
  std::vector<std::string> errors;
  for (bool withHandler : {true, false}) {
    dispatcher.Post([] { throw base::InvalidOperationException("posted work failed"); });
    dispatcher.Post([&] { ++after; });
    auto handler = [&](std::exception_ptr e) { errors.push_back(base::ExceptionMessage(e)); };
    // The failed callback counts as run, hence 2. Without a handler the error is dropped and Drain
    // does not throw, so two rounds leave one message.
    EXPECT_EQ(dispatcher.Drain(withHandler ? FrameDispatcher::ErrorHandler(handler) : nullptr), 2);
  }
  EXPECT_EQ(after, 2);
  EXPECT_EQ(errors, (std::vector<std::string>{"posted work failed"}));
}

TEST(FrameDispatcher, SendRunsInlineOnTheOwnerAndWaitsForADrainElsewhere) {
  FrameDispatcher dispatcher;
  bool ran = false;
  dispatcher.Send([&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_EQ(dispatcher.Drain(nullptr), 0);

  // Polled while the worker runs, hence atomic; the two plain variables below are read after the
  // join.
  std::atomic<bool> returned = false;
  std::thread::id ranOn;
  std::string caught;
  std::thread worker([&] {
    dispatcher.Send([&] { ranOn = std::this_thread::get_id(); });
    try {
      dispatcher.Send([] { throw base::FormatException("bad"); });
    } catch (const base::FormatException& e) {
      caught = e.Message();
    }
    returned = true;
  });
  // Gives the worker time to reach Send. A slower worker cannot fail the check, since the flag is
  // then still false.
  std::this_thread::sleep_for(20ms);
  EXPECT_FALSE(returned);  // blocked until the owner drains
  bool reportedToScene = false;
  // One drain is not enough: the second Send is queued only after the first has returned. Joining
  // before both are drained would deadlock.
  while (!returned) {
    dispatcher.Drain([&](std::exception_ptr) { reportedToScene = true; });
    std::this_thread::sleep_for(1ms);
  }
  worker.join();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  EXPECT_EQ(caught, "bad");
  EXPECT_FALSE(reportedToScene);  // a sent callback's failure goes to the sender only
}

TEST(FrameDispatcher, SwitchAwaitableContinuesOnTheFrameThread) {
  auto dispatcher = std::make_shared<FrameDispatcher>();
  EXPECT_TRUE(FrameSwitchAwaitable(dispatcher).IsCompleted());
  EXPECT_TRUE(FrameSwitchAwaitable(nullptr).IsCompleted());
  EXPECT_THROW(FrameSwitchAwaitable(nullptr).OnCompleted(nullptr), base::ArgumentNullException);

  bool inline_ = false;
  FrameSwitchAwaitable(nullptr).OnCompleted([&] { inline_ = true; });
  EXPECT_TRUE(inline_);

  auto onOwner = [&]() -> base::Task<std::thread::id> {
    co_await FrameSwitchAwaitable(dispatcher);
    co_return std::this_thread::get_id();
  };
  // Nothing drains here, so a switch that queued itself would leave Result waiting forever.
  EXPECT_EQ(onOwner().Result(), std::this_thread::get_id());  // no switch needed

  // The coroutine reaches its captures through this lambda object, so the lambda is kept in a
  // named variable that outlives the task.
  auto fromWorker = [&]() -> base::Task<std::thread::id> {
    co_await base::Yield();  // onto the pool
    co_await FrameSwitchAwaitable(dispatcher);
    co_return std::this_thread::get_id();
  };
  base::Task<std::thread::id> switched = fromWorker();
  // Asking for the result straight away would block the one thread that can drain the
  // continuation.
  while (!switched.IsCompleted()) {
    dispatcher->Drain(nullptr);
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_EQ(switched.Result(), std::this_thread::get_id());
}

}  // namespace
}  // namespace tirsane
