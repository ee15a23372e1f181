#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "application/agents/AgentTool.h"
#include "base/Task.h"
#include "modules/chat/agents/EndpointTrust.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/workflows/IWorkflowAgentFactory.h"

namespace modules::chat {

class IAgentChatClientFactory;

// The agents of workflow steps: each agent step talks to a fresh agent chat made from the stored agent
// it names, over the agent endpoint of the moment.
class WorkflowAgentFactory final : public IWorkflowAgentFactory {
 public:
  // Asked once for each agent step as it starts; the answer may come from a read off this thread.
  using AgentLookup = std::function<base::Task<std::optional<ChatAgentData>>(const std::string& agentId)>;
  using ToolsLookup = std::function<std::vector<application::AgentTool>(const ChatAgentData& agent)>;
  using ModelSource = std::function<std::string()>;
  // Read for every agent made, so that a changed account reaches the next step; none: there is no
  // model server to run on.
  using EndpointSource = std::function<std::optional<ModelEndpoint>()>;

  WorkflowAgentFactory(ModelEndpoint endpoint, AgentLookup findAgent, ToolsLookup toolsFor,
                       ModelSource defaultModel,
                       std::shared_ptr<IAgentChatClientFactory> clientFactory = nullptr);
  // Without an endpoint a step fails with `missingText` (WorkflowBuildException).
  WorkflowAgentFactory(EndpointSource endpoint, std::string missingText, AgentLookup findAgent,
                       ToolsLookup toolsFor, ModelSource defaultModel,
                       std::shared_ptr<IAgentChatClientFactory> clientFactory = nullptr);

  // WorkflowBuildException naming the agent when it no longer exists; a refusal of the endpoint
  // passes on unchanged.
  base::Task<Streamer> CreateAsync(std::string agentId, base::CancellationToken cancellation) override;

 private:
  EndpointSource endpoint_;
  std::string missingText_;
  AgentLookup findAgent_;
  ToolsLookup toolsFor_;
  ModelSource defaultModel_;
  std::shared_ptr<IAgentChatClientFactory> clientFactory_;
};

}  // namespace modules::chat
