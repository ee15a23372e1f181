// Against a real OpenAI-compatible peer, the npm package @dwmkerr/mock-llm.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "base/ChildProcess.h"
#include "base/Files.h"
#include "base/Guid.h"
#include "base/Regex.h"
#include "base/http/CurlHttpHandler.h"
#include "modules/chat/ChatStreamFixture.h"
#include "modules/chat/MockLlmProcess.h"
#include "modules/chat/agents/OpenAiChatClient.h"
#include "modules/chat/agents/OpenAiModelClient.h"
#include "modules/chat/services/ClientModelProbe.h"
#include "modules/chat/services/ConnectionProbeService.h"

namespace modules::chat {
namespace {

using namespace std::chrono_literals;

// Echoes the last user message (streamed in pieces of four characters), answers "weather" with a tool
// call, and lists three models. The last matching rule wins.
constexpr const char* PeerConfig = R"yaml(streaming:
  chunkSize: 4
  chunkIntervalMs: 1
rules:
  - path: "/v1/chat/completions"
    method: POST
    match: "@"
    response:
      status: 200
      content: |
        {"id": "c2", "object": "chat.completion", "model": "{{jmes request body.model}}", "choices": [{"message": {"role": "assistant", "content": "{{jmes request body.messages[-1].content}}"}, "finish_reason": "stop"}]}
  - path: "/v1/chat/completions"
    method: POST
    match: "contains(body.messages[-1].content, 'weather')"
    response:
      status: 200
      content: |
        {"id": "c1", "object": "chat.completion", "choices": [{"index": 0, "message": {"role": "assistant", "content": null, "tool_calls": [{"id": "call_7", "type": "function", "function": {"name": "get_weather", "arguments": "{\"city\":\"Oslo\"}"}}]}, "finish_reason": "tool_calls"}]}
  - path: "/v1/models"
    method: GET
    response:
      status: 200
      content: |
        {"object": "list", "data": [{"id": "echo-1", "object": "model"}, {"id": "echo-2", "object": "model"}, {"id": "echo-3", "object": "model"}]}
)yaml";

// gtest builds a new fixture for each test, so each one starts its own peer process and no reply
// state carries over between them.
class MockLlmPeer : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip inside SetUp also keeps the test body from running, so a machine that cannot run the
    // peer reports the reason and never reaches the still null `client_`.
    if (auto reason = test::MockLlmProcess::Unavailable()) GTEST_SKIP() << *reason;
    // The fatal assertion leaves SetUp before `client_` is assigned, and gtest then does not run
    // the body.
    ASSERT_TRUE(peer_.Start(PeerConfig)) << "the mock-llm peer did not come up";
    client_ = peer_.Client();
  }
  std::string BaseUrl() const { return peer_.BaseUrl(); }
  // The account carries no key; callers hand the key over separately and pass std::nullopt here.
  ProviderAccount Account() const {
    ProviderAccount account;
    account.Id = "local";
    account.BaseUrl = BaseUrl();
    return account;
  }

  test::MockLlmProcess peer_;
  std::shared_ptr<OpenAiChatClient> client_;
};

TEST_F(MockLlmPeer, ThePlainClientStreamsItsReplyAndListsItsModels) {
  auto factory = std::make_shared<OpenAiModelClientFactory>();
  auto client = factory->Create(Account(), std::nullopt);
  auto deltas = test::Collect(client->StreamAsync(
                                  test::Request({test::Message(ChatRole::User, "Hello there, peer")}), {}))
                    .Result();
  std::string text;
  // A delta can come without text, as one that just carries the finish reason may, so a missing
  // TextDelta adds nothing.
  for (const auto& delta : deltas) text += delta.TextDelta.value_or("");
  EXPECT_EQ(text, "Hello there, peer");
  // The echoed text has 17 characters, which makes pieces of 4, 4, 4, 4 and 1. Five is therefore a
  // lower bound that holds whether or not the finish comes as a delta of its own.
  EXPECT_GE(deltas.size(), 5u);  // pieces of four characters, then the finish
  EXPECT_EQ(deltas.back().FinishReason, "stop");

  ClientModelProbe probe(factory);
  EXPECT_EQ(probe.ListModelsAsync(Account(), std::nullopt, {}).Result(),
            (ModelNames{"echo-1", "echo-2", "echo-3"}));
  ConnectionProbeService connection(std::make_shared<ClientModelProbe>(factory));
  ConnectionProbeResult result = connection.TestAsync(Account(), std::nullopt, {}).Result();
  // The elapsed time differs from run to run, so it is matched as digits, while the count of 3
  // must agree with the three ids in PeerConfig.
  EXPECT_TRUE(
      base::Regex("^\u25CF reachable \u00B7 \\d+ ms \u00B7 3 models \u00B7 capabilities probed below$")
          .IsMatch(result.Line))
      << result.Line;
}

TEST_F(MockLlmPeer, AToolCallIsReadFromTheWholeReply) {
  // This text satisfies both POST rules, and the later "weather" rule has to win, or the peer
  // would echo the question instead of returning a call.
  AiUpdate reply =
      client_->CompleteAsync("m", {AiMessage::FromText("user", "what is the weather in Oslo")}, {}, {})
          .Result();
  EXPECT_EQ(reply.FinishReason, "tool_calls");
  // The arguments are a JSON text inside the JSON reply: one level of escaping is taken off, and
  // what remains is kept as text, not parsed further.
  EXPECT_EQ(reply.ToolCalls, (std::vector<AiToolCall>{{"call_7", "get_weather", R"({"city":"Oslo"})"}}));

  // The peer cannot stream a tool call (it answers 500): the failure reaches the reader with its status.
  auto updates = client_->StreamAsync("m", {AiMessage::FromText("user", "the weather")}, {}, {});
  // The coroutine lambda captures by reference, so `drain` and `updates` are named locals that
  // outlive the task it returns.
  auto drain = [&]() -> base::Task<> {
    while (co_await updates.MoveNextAsync()) {
    }
  };
  try {
    drain().GetResult();
    ADD_FAILURE() << "a streamed tool call was answered";
  } catch (const base::http::HttpRequestException& e) {
    // Just the start is compared, because the rest of the sentence depends on what the peer puts
    // in its error body.
    EXPECT_TRUE(e.Message().starts_with("The model server answered 500")) << e.Message();
  }
}

}  // namespace
}  // namespace modules::chat
