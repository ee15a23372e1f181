/*
 * Builds agents through the workflow agent factory from stored agent records and checks which
 * model and instructions reach the client. The factory looks an agent up by id, asks for its tools
 * and takes the model name from a callback when the record has none. An echoing client replies
 * with the model and the instructions, so one streamed turn shows what the agent was made with.
 * Missing agents and remote endpoints are expected to end in exceptions.
 */
#include "modules/chat/workflows/WorkflowAgentFactory.h"

#include <gtest/gtest.h>

#include <mutex>

#include "modules/chat/ChatStreamFixture.h"
#include "modules/chat/EchoAgentClients.h"
#include "modules/chat/agents/AgentChat.h"
#include "modules/chat/workflows/WorkflowBuildException.h"

namespace modules::chat {
namespace {

using test::EchoAgentClients;

ChatAgentData Agent(std::string id, std::string model, std::string instructions) {
  ChatAgentData agent;
  agent.Id = std::move(id);
  agent.Model = std::move(model);
  agent.Instructions = std::move(instructions);
  return agent;
}

// Sends one user message and joins the text of the deltas; a delta without text adds nothing.
std::string Reply(const Streamer& streamer) {
  auto deltas = test::Collect(streamer(test::Request({test::Message(ChatRole::User, "go")}), {})).Result();
  std::string text;
  for (const ChatDelta& delta : deltas) text += delta.TextDelta.value_or("");
  return text;
}

TEST(WorkflowAgentFactory, EachStepGetsAFreshAgentOfTheStoredOne) {
  const std::vector<ChatAgentData> stored{Agent("a1", "  ", "Sort the mail."),
                                          Agent("a2", "qwen", "Be brief.")};
  // An unknown id gives an empty optional rather than an error, and the factory turns that into
  // its own exception.
  auto find = [&](const std::string& id) {
    for (const ChatAgentData& agent : stored)
      if (agent.Id == id) return base::FromResult(std::optional<ChatAgentData>(agent));
    return base::FromResult(std::optional<ChatAgentData>());
  };
  std::vector<std::string> toolsAskedFor;
  WorkflowAgentFactory factory(
      ModelEndpoint{"http://127.0.0.1:11434/v1", std::nullopt, std::nullopt}, find,
      [&](const ChatAgentData& agent) {
        toolsAskedFor.push_back(*agent.Id);
        return std::vector<application::AgentTool>{};
      },
      [] { return std::string("pane-model"); }, std::make_shared<EchoAgentClients>());

  // a1's model is only spaces, which counts as unset, so "pane-model" steps in; a2 keeps its own
  // "qwen".
  EXPECT_EQ(Reply(factory.CreateAsync("a1", {}).Result()), "pane-model | Sort the mail.");
  EXPECT_EQ(Reply(factory.CreateAsync("a2", {}).Result()), "qwen | Be brief.");
  EXPECT_EQ(toolsAskedFor, (std::vector<std::string>{"a1", "a2"}));

  try {
    factory.CreateAsync("gone", {}).Result();
    FAIL() << "a deleted agent was made";
  } catch (const WorkflowBuildException& e) {
    EXPECT_EQ(
        std::string(e.what()),
        "This workflow uses the agent 'gone', which no longer exists. Open it on the Workflows page and pick "
        "an agent for that step.");
  }
}

TEST(WorkflowAgentFactory, AnEndpointOffThisMachineIsRefusedAsItStands) {
  WorkflowAgentFactory factory(
      ModelEndpoint{"https://models.example.com/v1", std::nullopt, std::nullopt},
      [](const std::string&) { return base::FromResult(std::optional<ChatAgentData>(Agent("a1", "m", ""))); },
      [](const ChatAgentData&) { return std::vector<application::AgentTool>{}; },
      [] { return std::string(); }, std::make_shared<EchoAgentClients>());
  // The lookup does return an agent, so the exception comes from the endpoint, which is not a
  // loopback address like the one above. Building the factory does not throw; the refusal waits
  // until an agent is asked for.
  EXPECT_THROW(factory.CreateAsync("a1", {}).Result(), AgentPolicyException);
}

}  // namespace
}  // namespace modules::chat
