#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "application/agents/AgentTool.h"
#include "base/AsyncGenerator.h"
#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/chat/contracts/ChatStreamer.h"
#include "modules/chat/contracts/ChatWireTypes.h"
#include "modules/chat/contracts/ProviderAccount.h"

namespace modules::chat {

class ChatPanel;
class IModelClient;
class IWorkflowAgentFactory;
struct ChatAgentData;
struct ChatCompositionState;
struct ChatSettingsData;

// Which streamer a conversation pane talks through, built whole each time: the active account's model
// client under workflow routing, history reduction and (for the built-in account) grounding; or, with
// an agent in use and an agent endpoint configured, the agent chat under workflow and iterate routing.
// Render thread, except the streams themselves.
class ChatStreamers {
 public:
  using State = std::shared_ptr<ChatCompositionState>;

  static constexpr const char* BuiltInAccountId = "ludrin";
  static constexpr std::int32_t MinimumHistoryBudget = 4000;
  static constexpr const char* DefaultInstructions =
      "You are working on a Tirsane solution through tools. Use them. Be brief.";
  static constexpr const char* MissingWorkflowText =
      "That workflow could not be opened \u2014 its document is missing or unreadable.";

  // The account's model client, which the pane now streams through; none (the pane left as it was)
  // without a model client factory.
  static std::shared_ptr<IModelClient> ApplyAccount(const State& state,
                                                    const std::shared_ptr<ChatPanel>& pane,
                                                    const ProviderAccount& account);
  // Each pane's streamer for the current agent, solution and project; back to the active account's when
  // no agent streamer can be built and one was installed.
  static void RebuildAgent(const State& state);
  static void RebuildAgentFor(const State& state, const std::shared_ptr<ChatPanel>& pane);
  // A pane's model changed: an agent in use is built again for it, so that what the pane shows is what
  // its requests ask for.
  static void FollowPaneModel(const State& state, const std::shared_ptr<ChatPanel>& pane);
  // The model the agent answers with in the pane: its own where the pane's server offers it, else the
  // pane's, which the pane then says.
  static std::string AgentModelFor(const State& state, ChatPanel& pane);
  // The agent's tools, built-ins included, with the folders of the pane's chat (the primary pane's
  // without one); with no agent, what a workflow run or a bare solution gets.
  static std::vector<application::AgentTool> AssembleTools(const State& state, const ChatAgentData* agent,
                                                           const ChatPanel* pane = nullptr);
  // The agents of one workflow run's steps: the host's when it registered them; otherwise agents over
  // the agent endpoint, the default model and each stored agent's tools. Called on the interface thread
  // when the run starts, which takes the built-in tools of the moment there, so the run's own thread
  // never reads the settings and panes this thread replaces; a change of account applies from the next
  // run. The stored agents are read on the pool when the run's first agent step starts.
  static std::shared_ptr<IWorkflowAgentFactory> WorkflowAgentsForRun(const State& state);
  static Streamer WithWorkflowCommand(const State& state, const std::shared_ptr<ChatPanel>& pane,
                                      Streamer inner);
  // A saved workflow run as the pane's reply.
  static base::AsyncGenerator<ChatDelta> RunWorkflowAsync(State state, std::shared_ptr<ChatPanel> pane,
                                                          std::string workflowId, std::string input,
                                                          std::string model, base::CancellationToken token);
  // The judge client's answer to the prompt with the PNGs; empty without a judge.
  static base::Task<std::string> JudgeImages(State state, std::string prompt, std::vector<Bytes> images,
                                             base::CancellationToken token);

  static std::int32_t HistoryBudget(const ChatSettingsData& settings);
  // Empty when the account takes image attachments.
  static std::string AttachUnavailableReason(const ProviderAccount& account);
  // The concatenated text of a reply.
  static base::Task<std::string> CollectText(base::AsyncGenerator<ChatDelta> reply);
};

}  // namespace modules::chat
