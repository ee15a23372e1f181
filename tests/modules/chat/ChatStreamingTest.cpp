/*
 * Sends a long scripted stream through the grounding and history wrappers to show that they keep
 * the deltas in order and pass the consumer's cancellation down to the model. The chain is built
 * from the inside out: the model, grounding around it, then reduction as the outermost layer.
 */
#include <gtest/gtest.h>

#include "ChatStreamFixture.h"
#include "base/Task.h"
#include "modules/chat/contracts/HistoryReduction.h"
#include "modules/chat/contracts/RagGrounding.h"

namespace modules::chat {
namespace {

// A model that streams `count` text deltas, hopping to the thread pool now and then, and ends with
// "stop".
base::AsyncGenerator<ChatDelta> Chatty(int count, [[maybe_unused]] base::CancellationToken token) {
  // This is the token the consumer attached to the stream; the parameter is left unused.
  const base::CancellationToken stop = co_await base::EnumeratorCancellation;
  for (int i = 0; i < count; ++i) {
    // Hops at 0, 100, 200 and so on, which makes 100 hops in a stream of 10,000.
    if (i % 100 == 0) {
      base::Task<> hop = base::Run([] {});
      co_await hop;
    }
    stop.ThrowIfCancellationRequested();
    ChatDelta delta{.TextDelta = std::to_string(i)};
    co_yield delta;
  }
  ChatDelta end{.FinishReason = "stop"};
  co_yield end;
}

Streamer Stacked(int count) {
  Streamer model = [count](ChatRequest, base::CancellationToken token) {
    return Chatty(count, std::move(token));
  };
  RagGrounding::Retrieval retrieval = [](std::string, base::CancellationToken) {
    return base::FromResult(std::vector<RagHit>{{"Grid", "controls/grid", "Rows."}});
  };
  Streamer grounded = RagGrounding::Wrap(retrieval, model);
  auto reduction = HistoryReduction::Create(
      [](std::string, base::CancellationToken) { return base::FromResult(std::string("summary")); }, 4000);
  return reduction->Wrap(grounded);
}

// The streamer stack the plain chat uses passes every delta through, in order, across threads.
TEST(ChatStreaming, TenThousandDeltasThroughTheWrappers) {
  const auto deltas =
      test::Collect(Stacked(10'000)(test::Request({test::Message(ChatRole::User, "hi")}), {})).Result();
  // Ten thousand texts and the closing stop. It has to be an assertion, as the loop below indexes
  // by this size.
  ASSERT_EQ(deltas.size(), 10'001u);
  for (int i = 0; i < 10'000; ++i)
    ASSERT_EQ(deltas[static_cast<std::size_t>(i)].TextDelta, std::to_string(i));
  EXPECT_EQ(deltas.back().FinishReason, "stop");
}

TEST(ChatStreaming, TheConsumersCancellationReachesTheModelThroughTheWrappers) {
  base::CancellationTokenSource source;
  // The coroutine reaches the source through the lambda's capture, so the lambda must stay alive
  // until the task has ended.
  auto consume = [&source](base::AsyncGenerator<ChatDelta> stream) -> base::Task<int> {
    stream.WithCancellation(source.Token());
    int seen = 0;
    // Cancels at the 500th delta and keeps asking; the model's next check then throws through the
    // wrappers.
    while (co_await stream.MoveNextAsync())
      if (++seen == 500) source.Cancel();
    co_return seen;
  };
  base::Task<int> consuming =
      consume(Stacked(10'000)(test::Request({test::Message(ChatRole::User, "hi")}), {}));
  EXPECT_THROW(consuming.GetResult(), base::OperationCanceledException);
}

}  // namespace
}  // namespace modules::chat
