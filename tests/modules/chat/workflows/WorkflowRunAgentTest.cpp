/*
 * Runs a two-step workflow, an agent step followed by an output step, with the agent step talking
 * to a FakeModelServer through a real AgentChat. ServerAgents supplies the chat for the agent id
 * named in the step. The test then checks both ends: the deltas the run streams to its caller and
 * the request body the server received.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/chat/ChatStreamFixture.h"
#include "modules/chat/agents/AgentChat.h"
#include "modules/chat/agents/FakeModelServer.h"
#include "modules/chat/workflows/WorkflowFixture.h"
#include "modules/chat/workflows/WorkflowRun.h"

namespace modules::chat {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace workflow_test;

// Agent steps talk to a real agent chat over an OpenAI-compatible server.
class ServerAgents : public IWorkflowAgentFactory {
 public:
  explicit ServerAgents(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {}
  base::Task<Streamer> CreateAsync(std::string agentId, base::CancellationToken) override {
    auto chat = AgentChat::Create(ModelEndpoint{baseUrl_, std::nullopt, std::nullopt}, "qwen3:8b", {},
                                  {"You are " + agentId + "."});
    // Captures chat by value, because the streamer is called after CreateAsync has returned.
    Streamer streamer = [chat](ChatRequest request, base::CancellationToken token) {
      return chat->StreamAsync(std::move(request), std::move(token));
    };
    return base::FromResult(std::move(streamer));
  }

 private:
  std::string baseUrl_;
};

TEST(WorkflowRunAgent, RunsAnAgentStepAgainstTheModelServer) {
  test::FakeModelServer server;
  server.Script({test::Sse::Reply({"Three ", "bullet points."})});
  WorkflowDocument document;
  document.Name = "Brief";
  document.Start = "sum";
  document.Nodes = {
      With(With(Step("sum", "agent", "Summarise"), "agentId", "summariser"), "prompt", "Summarise"),
      Step("out", "output", "Brief")};
  document.Edges = {Link("e1", "sum", "out")};
  WorkflowRun run(document, {std::make_shared<ServerAgents>(server.BaseUrl()), {}, "qwen3:8b", nullptr});
  const auto deltas =
      test::Collect(run.StreamAsync(test::Request({test::Message(ChatRole::User, "abc")}), {})).Result();
  std::vector<std::string> texts;
  for (const ChatDelta& delta : deltas)
    texts.push_back(delta.TextDelta.value_or("") + (delta.Tool ? "[" + delta.Tool->Name + "]" : "") +
                    delta.FinishReason.value_or(""));
  // Each step shows up as two tool deltas bearing its title. The agent's two chunks do not appear
  // on their own; the joined text comes once, between the two deltas of the output step.
  EXPECT_THAT(
      texts, ElementsAre("[Summarise]", "[Summarise]", "[Brief]", "Three bullet points.", "[Brief]", "stop"));
  const auto bodies = server.ChatBodies();
  ASSERT_EQ(bodies.size(), 1u);
  // The step's prompt and the user's "abc" are sent as one message, separated by a blank line; in
  // the raw string \n is the JSON escape.
  EXPECT_THAT(bodies[0], HasSubstr(R"("content":"Summarise\n\nabc")"));
  EXPECT_THAT(bodies[0], HasSubstr(R"("model":"qwen3:8b")"));
}

}  // namespace
}  // namespace modules::chat
