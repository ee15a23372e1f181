#include "modules/chat/workflows/WorkflowAgentFactory.h"

#include <utility>

#include "base/Text.h"
#include "modules/chat/agents/AgentChat.h"
#include "modules/chat/workflows/WorkflowBuildException.h"

namespace modules::chat {

WorkflowAgentFactory::WorkflowAgentFactory(ModelEndpoint endpoint, AgentLookup findAgent,
                                           ToolsLookup toolsFor, ModelSource defaultModel,
                                           std::shared_ptr<IAgentChatClientFactory> clientFactory)
    : endpoint_(std::move(endpoint)),
      findAgent_(std::move(findAgent)),
      toolsFor_(std::move(toolsFor)),
      defaultModel_(std::move(defaultModel)),
      clientFactory_(std::move(clientFactory)) {}

base::Task<Streamer> WorkflowAgentFactory::CreateAsync(std::string agentId, base::CancellationToken) {
  try {
    std::optional<ChatAgentData> agent = findAgent_ ? findAgent_(agentId) : std::nullopt;
    if (!agent)
      throw WorkflowBuildException("This workflow uses the agent '" + agentId +
                                   "', which no longer exists. Open it on the Workflows page and pick an "
                                   "agent for that step.");
    std::string model = agent->Model.value_or("");
    if (base::IsBlank(model)) model = defaultModel_ ? defaultModel_() : std::string();
    std::vector<application::AgentTool> tools =
        toolsFor_ ? toolsFor_(*agent) : std::vector<application::AgentTool>{};
    AgentChat::Settings settings;
    settings.Instructions = agent->Instructions.value_or("");
    std::shared_ptr<AgentChat> chat =
        AgentChat::Create(endpoint_, std::move(model), tools, std::move(settings), nullptr, clientFactory_);
    Streamer stream = [chat](ChatRequest request, base::CancellationToken token) {
      return chat->StreamAsync(std::move(request), std::move(token));
    };
    return base::FromResult(std::move(stream));
  } catch (...) {
    return base::FromException<Streamer>(std::current_exception());
  }
}

}  // namespace modules::chat
