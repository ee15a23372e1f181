/*
 * Runs start-up coroutines through HostThread::Run and checks what the caller gets back: the
 * result, or the exception that was thrown. While Run is at work a synchronization context of its
 * own is current, and continuations come back through it to the calling thread. Two tests keep
 * that context after Run has returned and post to it, to see where late work goes. The last one
 * starts from a pool thread, which Run refuses.
 */
#include "host/HostThread.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "base/ServiceCollection.h"
#include "host/window/FrameDispatcherRegistration.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace host {
namespace {

using base::Task;

// The coroutine never suspends, so the result is ready at once; the context must be cleared again
// even then.
TEST(HostThread, ASynchronousStartUpReturnsItsResult) {
  auto result = HostThread::Run<int>([]() -> Task<int> { co_return 42; });
  EXPECT_EQ(result, 42);
  EXPECT_EQ(base::SynchronizationContext::Current(), nullptr);
}

TEST(HostThread, EveryContinuationRunsOnTheCallingThreadInOrder) {
  auto caller = std::this_thread::get_id();
  std::vector<std::thread::id> threads;
  auto result = HostThread::Run<std::string>([&]() -> Task<std::string> {
    // Both awaits finish away from the caller, a timer here and pool work below, so a matching id
    // shows that the continuation was brought back.
    co_await base::Delay(std::chrono::milliseconds(5));
    threads.push_back(std::this_thread::get_id());
    co_await base::Run([] {});
    threads.push_back(std::this_thread::get_id());
    co_return "done";
  });
  EXPECT_EQ(result, "done");
  EXPECT_EQ(threads, (std::vector<std::thread::id>{caller, caller}));
}

TEST(HostThread, FaultsReachTheCallerUnchangedAndThePreviousContextReturns) {
  // A distinct context that is not null, so the checks below can tell a restored context from one
  // that was merely cleared.
  struct Marker : base::SynchronizationContext {
    void Post(base::Action work) override { base::ThreadPool::QueueUserWorkItem(std::move(work)); }
    void Send(base::Action work) override { work(); }
  };
  auto previous = std::make_shared<Marker>();
  base::SynchronizationContextScope scope(previous);

  EXPECT_THROW(HostThread::Run<int>([]() -> Task<int> { throw base::FormatException("before await"); }),
               base::FormatException);
  EXPECT_EQ(base::SynchronizationContext::Current(), previous);

  // A start-up function that throws instead of returning a faulted task.
  std::function<Task<int>()> throwsOutright = []() -> Task<int> { throw base::IOException("no task"); };
  EXPECT_THROW(HostThread::Run<int>(throwsOutright), base::IOException);

  // Throws after a real suspension, so the exception arises in a continuation and still has to
  // come out of Run with its own type.
  auto canceled = []() -> Task<int> {
    co_await base::Delay(std::chrono::milliseconds(1));
    throw base::OperationCanceledException();
  };
  EXPECT_THROW(HostThread::Run<int>(canceled), base::OperationCanceledException);
  EXPECT_EQ(base::SynchronizationContext::Current(), previous);

  EXPECT_THROW(HostThread::Run<int>(nullptr), base::ArgumentNullException);
}

TEST(HostThread, WorkPostedAfterCompletionIsNeverLost) {
  std::shared_ptr<base::SynchronizationContext> pump;
  HostThread::Run<int>([&]() -> Task<int> {
    // Taken inside the start-up, while the context is current; the shared pointer keeps it alive
    // after Run returns.
    pump = base::SynchronizationContext::Current();
    co_return 0;
  });
  ASSERT_NE(pump, nullptr);
  base::TaskCompletionSource<std::thread::id> ran;
  pump->Post([&] { ran.SetResult(std::this_thread::get_id()); });  // no previous context: the pool runs it
  // Result() blocks until the posted work has run, so its thread id is there to compare.
  EXPECT_NE(ran.GetTask().Result(), std::this_thread::get_id());
  EXPECT_THROW(pump->Send([] {}), base::NotSupportedException);
}

TEST(HostThread, WorkPostedAfterCompletionReachesTheFrameTheStartUpMade) {
  std::shared_ptr<base::SynchronizationContext> pump;
  base::ServiceCollection services;
  std::shared_ptr<tirsane::FrameDispatcher> frame;
  HostThread::Run<int>([&]() -> Task<int> {
    pump = base::SynchronizationContext::Current();
    // The frame dispatcher is made while the start-up runs, which is what lets later posts find
    // it.
    frame = FrameDispatcherRegistration::AddFrameDispatcher(services);
    co_return 0;
  });
  // Joining the thread first means Post has returned before the flag is read, so false shows the
  // work is waiting and not merely slow.
  bool ran = false;
  // A module's first load that lands once the start-up is over: it waits for the frame, on this thread.
  std::thread([&] { pump->Post([&] { ran = true; }); }).join();
  EXPECT_FALSE(ran);
  // One item was posted, so one is drained, and it runs within this call.
  EXPECT_EQ(frame->Drain(nullptr), 1);
  EXPECT_TRUE(ran);
}

TEST(HostThread, APoolThreadIsRefusedBeforeTheStartUpRuns) {
  bool called = false;
  // The refusal is thrown inside the pool task and comes out again at GetResult below.
  auto attempt = base::Run([&] {
    HostThread::Run<int>([&]() -> Task<int> {
      called = true;
      co_return 1;
    });
  });
  try {
    attempt.GetResult();
    FAIL();
  } catch (const base::InvalidOperationException& e) {
    // Only the start and the end of the message are fixed; the wording between them may change.
    EXPECT_TRUE(e.Message().starts_with("HostThread.Run was called on a thread-pool thread."));
    EXPECT_TRUE(e.Message().ends_with("or use HostThread.RunOnDedicatedThread from a test."));
  }
  EXPECT_FALSE(called);
  // Also begun on a pool thread, but the dedicated thread makes it acceptable.
  auto dedicated =
      base::Run([] { return HostThread::RunOnDedicatedThread<int>([]() -> Task<int> { co_return 7; }); });
  EXPECT_EQ(dedicated.Result(), 7);
}

}  // namespace
}  // namespace host
