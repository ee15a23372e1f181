/*
 * Holds the steps that need no agent or tool: one stores a variable, one passes the message on as
 * the result, and one reports that nested workflows cannot run. Each works only from the message
 * and its own settings, and those that succeed stamp their id on the message so that later steps
 * see where it came from.
 */
#include "modules/chat/workflows/executors/WorkflowStepExecutors.h"

#include "base/Text.h"
#include "modules/chat/workflows/WorkflowBuildException.h"

namespace modules::chat {

SetVariableExecutor::SetVariableExecutor(std::string id, std::string name, std::optional<std::string> value,
                                         bool asWord)
    : WorkflowNodeExecutor(std::move(id)),
      name_(std::move(name)),
      value_(std::move(value)),
      asWord_(asWord) {}

std::string SetVariableExecutor::Word(std::string_view text) {
  std::string word = base::Trim(text);
  // Just one full stop goes: "Yes ." becomes "yes", "Wait..." becomes "wait..", and "." alone
  // becomes an empty word.
  if (!word.empty() && word.back() == '.') word = base::TrimEnd(word.substr(0, word.size() - 1));
  return base::ToLowerInvariant(word);
}

base::Task<WorkflowMessage> SetVariableExecutor::HandleAsync(WorkflowMessage message,
                                                             IWorkflowContext& context,
                                                             base::CancellationToken cancellation) {
  // An empty value of its own counts: it clears the variable rather than copying the text.
  std::string value = value_ ? *value_ : asWord_ ? Word(message.Text) : message.Text;
  // The value is written to run state as well as to the message below. It is passed on here before
  // the later move empties it.
  base::Task<> stored = context.QueueStateUpdateAsync(name_, value, "vars", cancellation);
  co_await stored;
  WorkflowMessage result = message.With(name_, std::move(value));
  result.FromNodeId = Id();
  co_return result;
}

base::Task<WorkflowMessage> OutputExecutor::HandleAsync(WorkflowMessage message, IWorkflowContext&,
                                                        base::CancellationToken) {
  message.FromNodeId = Id();
  // Nothing here waits, so the method is no coroutine and wraps the message in a finished task.
  return base::FromResult(std::move(message));
}

SubWorkflowExecutor::SubWorkflowExecutor(std::string id, std::string workflowId)
    : WorkflowNodeExecutor(std::move(id)), workflowId_(std::move(workflowId)) {}

base::Task<WorkflowMessage> SubWorkflowExecutor::HandleAsync(WorkflowMessage, IWorkflowContext&,
                                                             base::CancellationToken) {
  // The failure is returned inside the task rather than thrown from the call, so it surfaces when
  // the task is awaited, as it does for executors written as coroutines.
  return base::FromException<WorkflowMessage>(std::make_exception_ptr(WorkflowBuildException(
      "internal: step '" + Id() + "' runs the workflow '" + workflowId_ +
      "', which this build cannot resolve yet. Sub-workflow execution lands with the run surface.")));
}

}  // namespace modules::chat
