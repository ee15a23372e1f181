#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "application/agents/AgentTool.h"
#include "base/Task.h"
#include "modules/chat/contracts/ChatDelta.h"
#include "modules/chat/workflows/IWorkflowAgentFactory.h"

namespace modules::chat {

// What the host hands the steps of a workflow: who makes the agents, the tools a tool step may call,
// the model agent steps ask for, and who hears the tool and approval deltas the steps produce.
struct WorkflowBuildContext {
  // Null counts as NoWorkflowAgents.
  std::shared_ptr<IWorkflowAgentFactory> Agents;
  std::vector<application::AgentTool> Tools;
  std::string Model;
  // Empty: nobody listens. Called from several steps at once.
  std::function<base::Task<>(ChatDelta)> Narrate;
  // Empty: nobody listens. Hears how the run chose its way where no step says it (a condition that
  // took its default); called from several steps at once, never awaited.
  std::function<void(std::string)> Note;
};

}  // namespace modules::chat
