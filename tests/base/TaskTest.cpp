#include "base/Task.h"

#include <gtest/gtest.h>

#include <thread>

#include "support/QueuedContext.h"

namespace base {
namespace {

using namespace std::chrono_literals;

using QueueContext = test_support::QueuedContext;

Task<int> Immediate(int value) {
  co_return value;
}

Task<int> AddOneAfter(Task<int> inner) {
  int value = co_await inner;
  co_return value + 1;
}

Task<> Throws() {
  throw FormatException("Bad digit.");
  co_return;
}

Task<> CancelsItself(CancellationToken token) {
  token.ThrowIfCancellationRequested();
  co_return;
}

TEST(Task, StartsEagerlyAndCompletesSynchronouslyWithoutSuspension) {
  bool ran = false;
  auto body = [&]() -> Task<int> {
    ran = true;
    co_return 7;
  };
  Task<int> task = body();
  EXPECT_TRUE(ran);
  ASSERT_TRUE(task.IsCompletedSuccessfully());
  EXPECT_EQ(task.Result(), 7);
  EXPECT_EQ(AddOneAfter(Immediate(1)).Result(), 2);
}

TEST(Task, StatesAreDistinctAndFaultsRethrowUnwrapped) {
  Task<> faulted = Throws();
  EXPECT_TRUE(faulted.IsFaulted());
  EXPECT_FALSE(faulted.IsCanceled());
  EXPECT_THROW(faulted.GetResult(), FormatException);

  CancellationTokenSource cts;
  cts.Cancel();
  Task<> canceled = CancelsItself(cts.Token());
  EXPECT_TRUE(canceled.IsCanceled());
  EXPECT_FALSE(canceled.IsFaulted());
  EXPECT_EQ(canceled.Exception(), nullptr);
  try {
    canceled.GetResult();
    FAIL();
  } catch (const OperationCanceledException& e) {
    EXPECT_TRUE(e.Token() == cts.Token());
  }

  // The very exception object travels, not a copy or a wrapper.
  auto original = std::make_exception_ptr(IOException("Disk gone."));
  auto rethrower = [](Task<> inner) -> Task<> { co_await inner; };
  Task<> outer = rethrower(FromException(original));
  EXPECT_EQ(outer.Exception(), original);
}

// A plain await copies the value, so every copy of the task still reads it; Take moves it out, and a
// fault still comes through Take unchanged.
TEST(Task, TakeMovesTheValueOutAndKeepsFaults) {
  TaskCompletionSource<std::vector<int>> source;
  Task<std::vector<int>> task = source.GetTask();
  auto reader = [](Task<std::vector<int>> t, bool take) -> Task<std::size_t> {
    std::vector<int> value;
    if (take)
      value = co_await t.Take();
    else
      value = co_await t;
    co_return value.size();
  };
  Task<std::size_t> copying = reader(task, false);
  source.SetResult(std::vector<int>(1000, 7));
  EXPECT_EQ(copying.Result(), 1000u);
  EXPECT_EQ(task.Result().size(), 1000u);
  EXPECT_EQ(reader(task, true).Result(), 1000u);
  EXPECT_TRUE(task.Result().empty());

  auto taker = [](Task<std::vector<int>> t) -> Task<std::vector<int>> { co_return co_await t.Take(); };
  EXPECT_THROW(taker(FromException<std::vector<int>>(std::make_exception_ptr(IOException("Gone.")))).Result(),
               IOException);
}

TEST(Task, ResumesThroughTheCapturedContext) {
  auto context = std::make_shared<QueueContext>();
  SynchronizationContextScope scope(context);
  TaskCompletionSource<int> tcs;
  std::thread::id resumedOn;
  int seen = 0;
  auto body = [&]() -> Task<> {
    seen = co_await tcs.GetTask();
    resumedOn = std::this_thread::get_id();
  };
  Task<> task = body();
  std::thread([&] { tcs.SetResult(41); }).join();
  EXPECT_FALSE(task.IsCompleted());  // waits in the context's queue
  ASSERT_TRUE(context->PumpUntil([&] { return task.IsCompleted(); }));
  EXPECT_EQ(seen, 41);
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
  EXPECT_GE(context->Posts(), 1);
}

TEST(Task, ConfigureAwaitFalseAndNoContextResumeInline) {
  TaskCompletionSource<> tcs;
  std::thread::id resumedOn;
  auto body = [&]() -> Task<> {
    co_await tcs.GetTask().ConfigureAwait(false);
    resumedOn = std::this_thread::get_id();
  };
  auto context = std::make_shared<QueueContext>();
  Task<> task;
  {
    SynchronizationContextScope scope(context);
    task = body();
  }
  tcs.SetResult();
  task.Wait();
  EXPECT_NE(resumedOn, std::this_thread::get_id());  // a pool thread: continuations of a source are async
  EXPECT_EQ(context->Posts(), 0);
}

TEST(Task, CompletionSourceRunsContinuationsAsynchronouslyAndOnlyOnce) {
  TaskCompletionSource<int> tcs;
  TaskCompletionSource<std::thread::id> continued;
  tcs.GetTask().OnCompleted([&] { continued.SetResult(std::this_thread::get_id()); });
  EXPECT_TRUE(tcs.TrySetResult(1));
  EXPECT_FALSE(tcs.TrySetResult(2));
  EXPECT_THROW(tcs.SetException(std::make_exception_ptr(IOException())), InvalidOperationException);
  EXPECT_EQ(tcs.GetTask().Result(), 1);
  EXPECT_NE(continued.GetTask().Result(), std::this_thread::get_id());
}

TEST(Task, DelayCompletesAndCancels) {
  auto start = std::chrono::steady_clock::now();
  Delay(20ms).GetResult();
  EXPECT_GE(std::chrono::steady_clock::now() - start, 20ms);

  CancellationTokenSource cts;
  Task<> forever = Delay(std::chrono::milliseconds(-1), cts.Token());
  Task<> long_ = Delay(1h, cts.Token());
  EXPECT_FALSE(forever.IsCompleted());
  cts.Cancel();
  EXPECT_TRUE(forever.IsCanceled());
  EXPECT_TRUE(long_.IsCanceled());
  EXPECT_THROW(long_.GetResult(), TaskCanceledException);
  EXPECT_TRUE(Delay(1s, CancellationToken::Canceled()).IsCanceled());
}

TEST(Task, WhenAllKeepsOrderAndReportsTheFirstFaultInListOrder) {
  TaskCompletionSource<int> a, b;
  Task<std::vector<int>> all = WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask(), FromResult(3)});
  b.SetResult(2);
  EXPECT_FALSE(all.IsCompleted());
  a.SetResult(1);
  EXPECT_EQ(all.Result(), (std::vector<int>{1, 2, 3}));

  auto first = std::make_exception_ptr(IOException("first"));
  auto second = std::make_exception_ptr(FormatException("second"));
  TaskCompletionSource<> c;
  Task<> faulted = WhenAll({FromException(second), c.GetTask(), FromException(first), FromCanceled()});
  c.SetResult();
  faulted.Wait();
  EXPECT_EQ(faulted.Exception(), second);
  EXPECT_TRUE(WhenAll({CompletedTask(), FromCanceled()}).IsCanceled());
  EXPECT_TRUE(WhenAll(std::vector<Task<>>{}).IsCompletedSuccessfully());
}

TEST(Task, RunExecutesOnThePoolAndUnwrapsTasks) {
  Task<std::thread::id> where = base::Run([] { return std::this_thread::get_id(); });
  EXPECT_NE(where.Result(), std::this_thread::get_id());
  Task<int> unwrapped = base::Run([]() -> Task<int> { co_return co_await Immediate(5); });
  EXPECT_EQ(unwrapped.Result(), 5);
  Task<> canceled = base::Run([] { throw OperationCanceledException(); });
  canceled.Wait();
  EXPECT_TRUE(canceled.IsCanceled());
  Task<> faulted = base::Run([] { throw IOException("x"); });
  faulted.Wait();
  EXPECT_TRUE(faulted.IsFaulted());
}

TEST(Task, YieldPostsToTheCurrentContext) {
  auto context = std::make_shared<QueueContext>();
  SynchronizationContextScope scope(context);
  std::vector<int> order;
  auto body = [&]() -> Task<> {
    order.push_back(1);
    co_await Yield();
    order.push_back(3);
  };
  Task<> task = body();
  order.push_back(2);
  ASSERT_TRUE(context->PumpUntil([&] { return task.IsCompleted(); }));
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(context->Posts(), 1);
}

TEST(Task, ManyConcurrentCompletionsResumeEveryAwaiter) {
  constexpr int kCount = 200;
  std::vector<TaskCompletionSource<int>> sources(kCount);
  std::atomic<int> sum = 0;
  auto waiter = [&](Task<int> t) -> Task<> { sum += co_await t; };
  std::vector<Task<>> waiters;
  for (auto& s : sources) waiters.push_back(waiter(s.GetTask()));
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i)
    threads.emplace_back([&, i] {
      for (int j = i; j < kCount; j += 4) sources[j].SetResult(j);
    });
  for (auto& t : threads) t.join();
  WhenAll(waiters).GetResult();
  EXPECT_EQ(sum.load(), kCount * (kCount - 1) / 2);
}

}  // namespace
}  // namespace base
