#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "modules/chat/workflows/executors/WorkflowNodeExecutor.h"

namespace modules::chat {

// A setVariable step: keeps a value under the step's variable name in the run's "vars" scope and in
// the message's variables. Without a value of its own it takes the text that reached it; kept as a
// word ("as": "word"), that text is the one-word answer a model gives, read as a person would.
class SetVariableExecutor : public WorkflowNodeExecutor {
 public:
  SetVariableExecutor(std::string id, std::string name, std::optional<std::string> value,
                      bool asWord = false);
  const std::string& Name() const { return name_; }
  const std::optional<std::string>& Value() const { return value_; }
  bool AsWord() const { return asWord_; }
  base::Task<WorkflowMessage> HandleAsync(WorkflowMessage message, IWorkflowContext& context,
                                          base::CancellationToken cancellation) override;
  // Trimmed, in lower case, without one closing full stop (and the blanks before it): "Clean." and
  // " clean " are "clean".
  static std::string Word(std::string_view text);

 private:
  std::string name_;
  std::optional<std::string> value_;
  bool asWord_ = false;
};

// An output step: hands the message on as the workflow's result.
class OutputExecutor : public WorkflowNodeExecutor {
 public:
  using WorkflowNodeExecutor::WorkflowNodeExecutor;
  base::Task<WorkflowMessage> HandleAsync(WorkflowMessage message, IWorkflowContext& context,
                                          base::CancellationToken cancellation) override;
};

// A subWorkflow step. Running another workflow as a step is not built yet, so it always fails; runs
// refuse such workflows before they start.
class SubWorkflowExecutor : public WorkflowNodeExecutor {
 public:
  SubWorkflowExecutor(std::string id, std::string workflowId);
  const std::string& WorkflowId() const { return workflowId_; }
  base::Task<WorkflowMessage> HandleAsync(WorkflowMessage message, IWorkflowContext& context,
                                          base::CancellationToken cancellation) override;

 private:
  std::string workflowId_;
};

}  // namespace modules::chat
