/*
 * Turns a stored agent's id into a streamer in a fixed order: find the agent, read the endpoint,
 * choose the model, gather the tools, then create the chat. A missing agent or endpoint throws
 * before any chat exists. Each call creates its own chat, so steps naming the same agent do not
 * share one.
 */
#include "modules/chat/workflows/WorkflowAgentFactory.h"

#include <utility>

#include "base/Text.h"
#include "modules/chat/agents/AgentChat.h"
#include "modules/chat/workflows/WorkflowBuildException.h"

namespace modules::chat {

// The fixed endpoint is wrapped in a source that always has a value, so the empty missing text is
// never shown.
WorkflowAgentFactory::WorkflowAgentFactory(ModelEndpoint endpoint, AgentLookup findAgent,
                                           ToolsLookup toolsFor, ModelSource defaultModel,
                                           std::shared_ptr<IAgentChatClientFactory> clientFactory)
    : WorkflowAgentFactory(
          [endpoint = std::move(endpoint)] { return std::optional<ModelEndpoint>(endpoint); }, std::string(),
          std::move(findAgent), std::move(toolsFor), std::move(defaultModel), std::move(clientFactory)) {}

WorkflowAgentFactory::WorkflowAgentFactory(EndpointSource endpoint, std::string missingText,
                                           AgentLookup findAgent, ToolsLookup toolsFor,
                                           ModelSource defaultModel,
                                           std::shared_ptr<IAgentChatClientFactory> clientFactory)
    : endpoint_(std::move(endpoint)),
      missingText_(std::move(missingText)),
      findAgent_(std::move(findAgent)),
      toolsFor_(std::move(toolsFor)),
      defaultModel_(std::move(defaultModel)),
      clientFactory_(std::move(clientFactory)) {}

base::Task<Streamer> WorkflowAgentFactory::CreateAsync(std::string agentId, base::CancellationToken) {
  std::optional<ChatAgentData> agent;
  // Without a lookup the agent stays empty and is reported as no longer existing.
  if (findAgent_) {
    base::Task<std::optional<ChatAgentData>> finding = findAgent_(agentId);
    agent = co_await std::move(finding);
  }
  if (!agent)
    throw WorkflowBuildException("This workflow uses the agent '" + agentId +
                                 "', which no longer exists. Open it on the Workflows page and pick an "
                                 "agent for that step.");
  // Read after the awaited lookup, so an endpoint changed during it is the one used.
  std::optional<ModelEndpoint> endpoint = endpoint_ ? endpoint_() : std::nullopt;
  if (!endpoint) throw WorkflowBuildException(missingText_);
  std::string model = agent->Model.value_or("");
  // A model of spaces counts as unset too. Without a default source the chat is created with an
  // empty model name.
  if (base::IsBlank(model)) model = defaultModel_ ? defaultModel_() : std::string();
  std::vector<application::AgentTool> tools =
      toolsFor_ ? toolsFor_(*agent) : std::vector<application::AgentTool>{};
  AgentChat::Settings settings;
  settings.Instructions = agent->Instructions.value_or("");
  std::shared_ptr<AgentChat> chat =
      AgentChat::Create(endpoint, std::move(model), tools, std::move(settings), nullptr, clientFactory_);
  // The streamer shares ownership of the chat, which keeps it alive for as long as a copy of the
  // streamer exists, even after this factory is gone.
  Streamer stream = [chat](ChatRequest request, base::CancellationToken token) {
    return chat->StreamAsync(std::move(request), std::move(token));
  };
  co_return stream;
}

}  // namespace modules::chat
