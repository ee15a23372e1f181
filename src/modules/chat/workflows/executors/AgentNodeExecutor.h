#pragma once

#include <optional>
#include <string>

#include "modules/chat/workflows/WorkflowBuildContext.h"
#include "modules/chat/workflows/executors/WorkflowNodeExecutor.h"

namespace modules::chat {

// An agent step: a fresh agent for every message, given the step's prompt before the text that
// reached it; its reply is the result, its tool events and approvals are narrated.
class AgentNodeExecutor : public WorkflowNodeExecutor {
 public:
  AgentNodeExecutor(std::string id, std::string agentId, std::optional<std::string> prompt,
                    WorkflowBuildContext context);

  const std::string& AgentId() const { return agentId_; }
  const std::optional<std::string>& Prompt() const { return prompt_; }
  // The prompt alone when blank is the message text; otherwise prompt, two line breaks, text.
  static std::string PromptFor(const std::optional<std::string>& prompt, const std::string& text);

  base::Task<WorkflowMessage> HandleAsync(WorkflowMessage message, IWorkflowContext& context,
                                          base::CancellationToken cancellation) override;

 private:
  std::string agentId_;
  std::optional<std::string> prompt_;
  WorkflowBuildContext context_;
};

}  // namespace modules::chat
