/*
 * Checks the chat module's JSON contexts: which types a context can find, that sampled values
 * survive a round trip, and that the completing local read leaves a complete document as it was.
 * The shared round-trip suite gets one row per context. The last test walks the local context's
 * own declarations instead, so a type declared there is covered without a case of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/formats/ChatFormatsFixture.h"
#include "modules/chat/workflows/WorkflowJsonContext.h"
#include "support/WireRoundTrip.h"

namespace modules::chat {
namespace {

using base::wire::Context;
using test_support::WireContextRow;
using test_support::WireRoundTrip;
using Value = std::unique_ptr<void, void (*)(void*)>;

// The deleter comes from the kind that made the value, because a void pointer does not know its
// type.
Value Make(const base::wire::Kind& kind) {
  return Value(kind.Make(), kind.Free);
}

TEST(ChatContexts, CarryTheirOwnTypesOnly) {
  const Context& relay = ChatRelayJson::Default();
  const Context& local = ChatJsonContext::Default();
  EXPECT_NE(relay.Find<ChatSessionHeader>(), nullptr);
  EXPECT_NE(relay.Find<base::wire::List<ChatSessionHeader>>(), nullptr);
  EXPECT_EQ(local.Find<ChatSessionHeader>(), nullptr);
  // Knowing an element type does not bring its list along: the local context finds ChatSessionData
  // but no list of it.
  EXPECT_EQ(local.Find<base::wire::List<ChatSessionData>>(), nullptr);
  EXPECT_NE(local.Find<ChatSessionData>(), nullptr);
  EXPECT_EQ(relay.Find<double>(), nullptr);
  EXPECT_EQ(&ChatRelayJson::Default(), &relay);
}

INSTANTIATE_TEST_SUITE_P(Chat, WireRoundTrip,
                         ::testing::Values(WireContextRow{"chat_relay", &ChatRelayJson::Default, 50},
                                           WireContextRow{"chat_local", &ChatJsonContext::Default, 42},
                                           WireContextRow{"workflow_json", &WorkflowJsonContext::Default,
                                                          11}),
                         WireRoundTrip::Named);

// The local read completes a document first: it must change nothing of a complete one.
TEST(ChatContexts, TheLocalReadChangesNothingOfACompleteDocument) {
  const Context& local = ChatJsonContext::Default();
  for (const auto& declared : local.Declared()) {
    const base::wire::Kind& kind = *declared.Type;
    // Starting again from 0 keeps a type's sample independent of the types before it.
    int seed = 0;
    Value sample = Make(kind);
    kind.Sample(sample.get(), seed);
    const std::string text = local.Serialize(kind, sample.get());
    // For the null literal the local read has no value to give, so there is nothing to compare.
    if (text == "null") continue;
    Value completed = Make(kind);
    ASSERT_TRUE(ChatJsonRead::DeserializeInto(text, kind, completed.get())) << declared.Name;
    EXPECT_TRUE(kind.Equivalent(sample.get(), completed.get())) << declared.Name;
  }
}

}  // namespace
}  // namespace modules::chat
