#include "base/AsyncGenerator.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "base/Task.h"

namespace base {
namespace {

using namespace std::chrono_literals;

// Pulls every item; what the sequence throws ends the task.
template <class T>
Task<std::vector<T>> Drain(AsyncGenerator<T> sequence, CancellationToken token = {}) {
  sequence.WithCancellation(token);
  std::vector<T> items;
  while (co_await sequence.MoveNextAsync()) items.push_back(sequence.Current());
  co_return items;
}

AsyncGenerator<int> Counting(int count, [[maybe_unused]] CancellationToken token) {
  const CancellationToken stop = co_await EnumeratorCancellation;
  for (int i = 0; i < count; ++i) {
    stop.ThrowIfCancellationRequested();
    co_yield i;
  }
}

AsyncGenerator<int> FailsAfterOne() {
  co_yield 1;
  throw IOException("The stream broke.");
}

// Hops to the thread pool between items, so producer and consumer meet across threads.
AsyncGenerator<int> Hopping(int count) {
  for (int i = 0; i < count; ++i) {
    Task<int> hop = Run([i] { return i; });
    const int value = co_await hop;
    co_yield value;
  }
}

AsyncGenerator<int> WaitsForever([[maybe_unused]] CancellationToken token) {
  const CancellationToken stop = co_await EnumeratorCancellation;
  co_yield 1;
  Task<> never = Delay(std::chrono::milliseconds(-1), stop);
  co_await never;
  co_yield 2;
}

TEST(AsyncGenerator, StartsAtTheFirstPullAndYieldsInOrder) {
  bool started = false;
  auto body = [&started]() -> AsyncGenerator<int> {
    started = true;
    co_yield 1;
    co_yield 2;
  };
  AsyncGenerator<int> sequence = body();
  EXPECT_FALSE(started);
  EXPECT_EQ(Drain(std::move(sequence)).Result(), (std::vector<int>{1, 2}));
  EXPECT_TRUE(started);
  EXPECT_EQ(Drain(Counting(0, {})).Result(), std::vector<int>{});
}

TEST(AsyncGenerator, TheProducersFailureReachesTheConsumerAfterTheItemsBeforeIt) {
  std::vector<int> seen;
  auto consume = [&seen]() -> Task<> {
    AsyncGenerator<int> sequence = FailsAfterOne();
    while (co_await sequence.MoveNextAsync()) seen.push_back(sequence.Current());
  };
  Task<> consuming = consume();
  EXPECT_THROW(consuming.GetResult(), IOException);
  EXPECT_EQ(seen, std::vector<int>{1});
}

// Either token, the call's or the consumer's, ends the sequence with a cancellation, also while the
// producer waits on something else.
TEST(AsyncGenerator, EitherTokenEndsTheSequenceWithACancellation) {
  CancellationTokenSource consumer;
  consumer.Cancel();
  EXPECT_THROW(Drain(Counting(3, {}), consumer.Token()).GetResult(), OperationCanceledException);

  CancellationTokenSource call;
  call.Cancel();
  EXPECT_THROW(Drain(Counting(3, call.Token())).GetResult(), OperationCanceledException);

  CancellationTokenSource late;
  Task<std::vector<int>> waiting = Drain(WaitsForever({}), late.Token());
  std::this_thread::sleep_for(20ms);
  EXPECT_FALSE(waiting.IsCompleted());
  late.Cancel();
  EXPECT_THROW(waiting.GetResult(), OperationCanceledException);
}

TEST(AsyncGenerator, APullAfterCancellationThrowsWithoutRunningTheBodyFurther) {
  int produced = 0;
  CancellationTokenSource source;
  auto body = [&produced]() -> AsyncGenerator<int> {
    for (;;) co_yield ++produced;
  };
  auto consume = [&source](AsyncGenerator<int> sequence) -> Task<int> {
    sequence.WithCancellation(source.Token());
    int last = 0;
    while (co_await sequence.MoveNextAsync()) {
      last = sequence.Current();
      if (last == 3) source.Cancel();
    }
    co_return last;
  };
  Task<int> consuming = consume(body());
  EXPECT_THROW(consuming.GetResult(), OperationCanceledException);
  EXPECT_EQ(produced, 3);
}

// Many items across threads: the sanitizer builds watch this one.
TEST(AsyncGenerator, TenThousandItemsAcrossThreadsArriveInOrder) {
  const std::vector<int> items = Drain(Hopping(10'000)).Result();
  ASSERT_EQ(items.size(), 10'000u);
  for (int i = 0; i < 10'000; ++i) ASSERT_EQ(items[static_cast<std::size_t>(i)], i);
}

// Relays Counting(count) through `depth` generators, each pulling from the one it made.
AsyncGenerator<int> Relaying(int depth, int count) {
  AsyncGenerator<int> inner = depth == 0 ? Counting(count, {}) : Relaying(depth - 1, count);
  while (co_await inner.MoveNextAsync()) co_yield inner.Current();
}

// Items reached without waiting return to the pull directly, so a long sequence through nested
// generators keeps the stack flat even where symmetric transfer is no tail call (sanitizer builds).
TEST(AsyncGenerator, ALongSynchronousSequenceThroughNestedGeneratorsKeepsTheStackFlat) {
  const std::vector<int> items = Drain(Relaying(2, 3'000)).Result();
  ASSERT_EQ(items.size(), 3'000u);
  EXPECT_EQ(items.back(), 2'999);
}

TEST(AsyncGenerator, DroppingAnUnfinishedSequenceEndsItsBody) {
  auto alive = std::make_shared<int>(0);
  std::weak_ptr<int> watch = alive;
  {
    auto body = [](std::shared_ptr<int> held) -> AsyncGenerator<int> {
      for (;;) co_yield *held;
    };
    AsyncGenerator<int> sequence = body(std::move(alive));
    auto first = [](AsyncGenerator<int>& s) -> Task<bool> { co_return co_await s.MoveNextAsync(); };
    EXPECT_TRUE(first(sequence).Result());
    EXPECT_FALSE(watch.expired());
  }
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace base
