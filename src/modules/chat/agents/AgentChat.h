#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "application/agents/AgentTool.h"
#include "application/agents/AgentToolArguments.h"
#include "application/agents/AgentToolResult.h"
#include "base/AsyncGenerator.h"
#include "base/CancellationToken.h"
#include "base/Exceptions.h"
#include "base/Task.h"
#include "modules/chat/agents/AgentChatClient.h"
#include "modules/chat/agents/AiMessage.h"
#include "modules/chat/agents/ChatRagProvider.h"
#include "modules/chat/agents/DeltaChannel.h"
#include "modules/chat/agents/EndpointTrust.h"
#include "modules/chat/agents/skills/ChatSkillsProvider.h"
#include "modules/chat/agents/skills/SkillMount.h"
#include "modules/chat/contracts/ChatRequest.h"
#include "modules/chat/contracts/ChatWireTypes.h"
#include "modules/chat/contracts/RagGrounding.h"

namespace modules::chat {

// A refusal of the agent policy; its message is shown as it stands.
class AgentPolicyException : public base::Exception {
 public:
  using base::Exception::Exception;
  QX_EXCEPTION_NAMES(AgentPolicyException, "Tirsane.Chat.Agents.AgentPolicyException")
};

// Runs one chat agent against a local OpenAI-compatible model server: the conversation goes to the
// model, the tool calls it makes are narrated (and asked about, where the tool carries a question) and
// answered, and the model goes again until it answers without calling a tool. Text, tool events and
// approvals reach the reader through one channel, in the order they happened.
class AgentChat : public std::enable_shared_from_this<AgentChat> {
 public:
  static constexpr int DefaultMaxRounds = 25;
  static constexpr const char* DeniedAnswer =
      "The user DENIED this tool call. Do not retry it; continue without it.";
  static constexpr const char* NobodyToAskAnswer =
      "ERROR: this tool needs the user's approval and no conversation is open to ask. It was not called.";
  static constexpr const char* ImageNote = " [the rendered image is shown to the user]";

  // A tool as the model is offered it: narrated, and asked about when it carries a question.
  class NarratedFunction {
   public:
    NarratedFunction(std::shared_ptr<const application::AgentToolFunction> inner,
                     std::weak_ptr<AgentChat> owner, application::AgentTool tool);
    const std::string& Name() const { return tool_.Name; }
    const application::AgentTool& Tool() const { return tool_; }
    AiToolSpec Spec() const;
    // The answer the model gets. Cancellation passes on; any other failure of the tool is narrated and
    // passes on.
    base::Task<std::string> InvokeAsync(application::AgentToolArguments arguments,
                                        base::CancellationToken token) const;

   private:
    std::shared_ptr<const application::AgentToolFunction> inner_;
    std::weak_ptr<AgentChat> owner_;
    application::AgentTool tool_;
  };

  struct Settings {
    // Sent as the first system message, unless a system message of the request already holds them
    // (the conversation's prompt is composed with the agent's instructions): said once, not twice.
    std::string Instructions;
    // Model calls per request before the run gives up with a sentence (the settings' MaxToolCalls).
    int MaxRounds = DefaultMaxRounds;
    // The skill folders the agent sees; none: the agent has no skills provider.
    std::optional<SkillMount> Skills;
  };

  // ArgumentNullException naming "endpoint" without one; AgentPolicyException for an endpoint that is
  // not a local model server. Without a factory the OpenAI-compatible one is used.
  static std::shared_ptr<AgentChat> Create(const std::optional<ModelEndpoint>& endpoint, std::string model,
                                           const std::vector<application::AgentTool>& tools,
                                           Settings settings, RagGrounding::Retrieval grounding = nullptr,
                                           std::shared_ptr<IAgentChatClientFactory> clientFactory = nullptr);

  // The reply to one request, ending with a "stop" delta, or with the run's failure (and no "stop").
  base::AsyncGenerator<ChatDelta> StreamAsync(ChatRequest request, base::CancellationToken token);

  // Loopback, a name ending in ".local", or a private IPv4 address (10/8, 172.16/12, 192.168/16).
  static bool IsLocalEndpoint(std::string_view address);
  // ArgumentException naming "mediaType" for an image whose media type is not "type/subtype".
  static AiMessage ToAiMessage(const ChatMessage& message);

  std::shared_ptr<NarratedFunction> Narrated(const application::AgentTool& tool);
  std::shared_ptr<NarratedFunction> NarrateProviderTool(
      std::shared_ptr<const application::AgentToolFunction> function);

  // "name: value, name: value".
  static std::string Summarize(const application::AgentToolArguments& arguments);
  // Line feeds become spaces; longer than `length` characters is cut and ends with "…".
  static std::string Trim(std::string_view text, std::size_t length);
  // The text for the model and the image for the user.
  static std::pair<std::string, Bytes> ShapeResult(const application::AgentToolResult& result);
  // The name in "required parameter '<name>'", or none.
  static std::optional<std::string> MissingParameter(std::string_view message);

  const std::vector<std::shared_ptr<NarratedFunction>>& Functions() const { return functions_; }
  // The skills provider, when the agent was given a skill mount.
  const std::shared_ptr<ChatSkillsProvider>& SkillsProvider() const { return skills_; }
  std::shared_ptr<DeltaChannel> CurrentChannel() const;

 private:
  AgentChat() = default;
  // `lead`: the messages before which nothing is put (the instructions when they were added).
  base::Task<> RunAsync(std::vector<AiMessage> messages, std::size_t lead,
                        std::shared_ptr<DeltaChannel> channel, base::CancellationToken token);
  base::Task<std::string> CallAsync(AiToolCall call, std::vector<ChatSkillsProvider::Function> providerTools,
                                    base::CancellationToken token);
  void SetChannel(std::shared_ptr<DeltaChannel> channel);
  // Clears the current channel when it is still `channel`.
  void ClearChannel(const std::shared_ptr<DeltaChannel>& channel);

  std::shared_ptr<IAgentChatClient> client_;
  std::vector<std::shared_ptr<NarratedFunction>> functions_;
  std::shared_ptr<ChatRagProvider> rag_;
  std::shared_ptr<ChatSkillsProvider> skills_;
  Settings settings_;
  mutable std::mutex mutex_;
  std::shared_ptr<DeltaChannel> channel_;
};

}  // namespace modules::chat
