#pragma once

#include <optional>
#include <string>

#include "application/agents/AgentToolArguments.h"
#include "application/agents/AgentToolFunction.h"
#include "modules/chat/workflows/WorkflowBuildContext.h"
#include "modules/chat/workflows/executors/WorkflowNodeExecutor.h"

namespace modules::chat {

// A tool step: calls one mounted tool with the step's input (or the text that reached it) and answers
// with the tool's result text. A workflow asks a person only at approval steps, so the tool's own
// question is not asked here.
class ToolNodeExecutor : public WorkflowNodeExecutor {
 public:
  ToolNodeExecutor(std::string id, std::string toolName, std::optional<std::string> input,
                   WorkflowBuildContext context);

  const std::string& ToolName() const { return toolName_; }
  const std::optional<std::string>& Input() const { return input_; }
  // The arguments of a plain function: its first parameter takes the input when it is text; the
  // others are left out, so the function applies its own defaults.
  static application::AgentToolArguments Arguments(const application::AgentToolFunction& implementation,
                                                   const std::string& input);

  base::Task<WorkflowMessage> HandleAsync(WorkflowMessage message, IWorkflowContext& context,
                                          base::CancellationToken cancellation) override;

 private:
  base::Task<> NarrateAsync(std::string name, std::string detail, ChatToolPhase phase) const;

  std::string toolName_;
  std::optional<std::string> input_;
  WorkflowBuildContext context_;
};

}  // namespace modules::chat
