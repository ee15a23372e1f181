/*
 * Checks that the pump runs a function to its answer on the calling thread, with a context of its
 * own current meanwhile, and then puts the earlier context back, also after a failure. Work
 * finished on other threads comes back through that context: into the running pump, or onto a
 * frame dispatcher once the function has returned.
 */
#include "modules/chat/screens/SingleThreadedPump.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "tirsane/scene/FrameDispatcher.h"

namespace modules::chat {
namespace {

TEST(SingleThreadedPump, ASynchronousFunctionReturnsWithoutDraining) {
  // This lambda is no coroutine: it returns a task that is already complete, so there is nothing
  // to wait for.
  const int result = SingleThreadedPump::Run<int>([&] {
    EXPECT_NE(base::SynchronizationContext::Current(), nullptr);
    return base::FromResult(7);
  });
  EXPECT_EQ(result, 7);
  EXPECT_EQ(base::SynchronizationContext::Current(), nullptr);
}

TEST(SingleThreadedPump, ContinuationsRunOnTheCallerInTheOrderPosted) {
  const auto caller = std::this_thread::get_id();
  std::vector<int> order;
  std::thread::id resumedOn;
  // An outer context makes the last check stronger: the pump must restore the one it found, not
  // just leave null.
  auto previous = std::make_shared<SingleThreadedPump::PumpContext>(nullptr);
  base::SynchronizationContextScope outer(previous);
  const int result = SingleThreadedPump::Run<int>([&]() -> base::Task<int> {
    auto context = base::SynchronizationContext::Current();
    // Both items are queued before the await, ahead of the coroutine's own resumption, hence 1, 2,
    // 3.
    context->Post([&] { order.push_back(1); });
    context->Post([&] { order.push_back(2); });
    base::Task<int> elsewhere = base::Run([] {
      // The sleep makes it likely that the task is unfinished when awaited, so that the coroutine
      // really suspends. The 40 then comes back and 2 is added for 42.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      return 40;
    });
    const int value = co_await elsewhere;
    resumedOn = std::this_thread::get_id();
    order.push_back(3);
    co_return value + 2;
  });
  EXPECT_EQ(result, 42);
  EXPECT_EQ(resumedOn, caller);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(base::SynchronizationContext::Current(), previous);
}

TEST(SingleThreadedPump, FailuresComeBackWithThePreviousContextInPlace) {
  EXPECT_THROW(SingleThreadedPump::Run<int>(nullptr), base::ArgumentNullException);
  EXPECT_THROW(SingleThreadedPump::Run<int>([]() -> base::Task<int> {
                 throw base::InvalidOperationException("Before the first await.");
                 // Never reached, but it makes the lambda a coroutine, so the throw happens inside
                 // a coroutine body.
                 co_return 0;
               }),
               base::InvalidOperationException);
  EXPECT_EQ(base::SynchronizationContext::Current(), nullptr);
  EXPECT_THROW(
      SingleThreadedPump::Run<int>([]() -> base::Task<int> {
        // The awaited task would succeed; the failure is the posted item's alone and still comes
        // out of Run.
        base::SynchronizationContext::Current()->Post([] { throw base::IOException("A posted item."); });
        base::Task<int> later = base::Run([] { return 1; });
        co_return co_await later;
      }),
      base::IOException);
  EXPECT_EQ(base::SynchronizationContext::Current(), nullptr);
}

TEST(SingleThreadedPump, SendIsRefused) {
  bool ran = false;
  SingleThreadedPump::Run<int>([&] {
    // The exception is caught inside the function, so Run ends normally, and the flag shows that
    // the refused action never ran.
    EXPECT_THROW(base::SynchronizationContext::Current()->Send([&] { ran = true; }),
                 base::NotSupportedException);
    return base::FromResult(0);
  });
  EXPECT_FALSE(ran);
}

// The task is taken by value and lives in the coroutine's frame; the thread id is a reference and
// must outlive the coroutine.
base::Task<> ResumeLate(base::Task<int> answer, std::thread::id& resumedOn) {
  co_await answer;
  resumedOn = std::this_thread::get_id();
}

// A load the composition started that answers after the composition returned still resumes, on the
// frame the composition was given.
TEST(SingleThreadedPump, AContinuationPostedAfterTheFunctionReturnedRunsOnTheFrame) {
  auto frame = std::make_shared<tirsane::FrameDispatcher>();
  base::TaskCompletionSource<int> answer;
  std::thread::id resumedOn;
  base::Task<> late;
  SingleThreadedPump::Run<int>(
      [&] {
        // The answer isn't set yet, so the await suspends while the pump's context is current.
        late = ResumeLate(answer.GetTask(), resumedOn);
        return base::FromResult(0);
      },
      frame);
  std::thread([&] { answer.SetResult(1); }).join();
  // The answer's continuation reaches the frame on its own time; the frame drains until it came.
  for (int turn = 0; turn < 2000 && resumedOn == std::thread::id(); ++turn) {
    // Draining here makes this thread the expected one. The loop gives up after 2000 turns, so a
    // lost continuation fails the test instead of hanging it.
    frame->Drain({});
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
  EXPECT_TRUE(late.IsCompleted());
}

}  // namespace
}  // namespace modules::chat
