/*
 * Runs one tool as a workflow step and turns its result into the text of the outgoing message. The
 * tool is looked up by name among those in the build context, then called through its Function or,
 * failing that, its Implementation. Narration events go out before and after the call, and a tool
 * that cannot be found ends the step with an exception worded for the user.
 */
#include "modules/chat/workflows/executors/ToolNodeExecutor.h"

#include "base/Text.h"
#include "modules/chat/agents/toolsets/FolderToolset.h"
#include "modules/chat/workflows/WorkflowBuildException.h"

namespace modules::chat {

ToolNodeExecutor::ToolNodeExecutor(std::string id, std::string toolName, std::optional<std::string> input,
                                   WorkflowBuildContext context)
    : WorkflowNodeExecutor(std::move(id)),
      toolName_(std::move(toolName)),
      input_(std::move(input)),
      context_(std::move(context)) {}

application::AgentToolArguments ToolNodeExecutor::Arguments(
    const application::AgentToolFunction& implementation, const std::string& input) {
  application::AgentToolArguments arguments;
  const auto& parameters = implementation.Parameters();
  // Only the first parameter is looked at: for a (text, number) function the input fills the text,
  // while a function with no parameters or a leading non-text one gets empty arguments.
  if (!parameters.empty() && parameters.front().Kind == application::AgentToolParameterKind::Text)
    arguments.Set(parameters.front().Name, input);
  return arguments;
}

base::Task<> ToolNodeExecutor::NarrateAsync(std::string name, std::string detail, ChatToolPhase phase) const {
  // Without a callback a finished task is returned, so callers can await this method either way.
  if (!context_.Narrate) return base::CompletedTask();
  ChatDelta delta;
  delta.Tool = ChatToolEvent{std::move(name), std::move(detail), phase, nullptr};
  return context_.Narrate(std::move(delta));
}

base::Task<WorkflowMessage> ToolNodeExecutor::HandleAsync(WorkflowMessage message, IWorkflowContext&,
                                                          base::CancellationToken cancellation) {
  const application::AgentTool* tool = nullptr;
  for (const auto& candidate : context_.Tools)
    if (candidate.Name == toolName_) {
      // The pointer leads into the context's own list and is used across the awaits below, so that
      // list must not change while the step runs. The first match wins if a name occurs twice.
      tool = &candidate;
      break;
    }
  // The settings enable the tool, but what it works on is not there for this run.
  if (!tool)
    throw WorkflowBuildException(
        FolderToolset::Provides(toolName_)
            ? "'" + toolName_ +
                  "' works on linked folders, and none is linked: link a folder to the chat "
                  "(Link folders) and run again."
            : "'" + toolName_ + "' is not available to this run.");
  // A blank configured input counts as none: "  " falls back to the message text, whereas "report"
  // is used in its place.
  const std::string input = input_ && !base::IsBlank(*input_) ? *input_ : message.Text;
  base::Task<> started = NarrateAsync(tool->Name, input, ChatToolPhase::Started);
  co_await started;
  std::string result;
  if (tool->Function) {
    application::AgentToolArguments arguments;
    // A Function takes its input under the fixed name "input"; an Implementation instead gets it
    // under the name of its own first parameter.
    arguments.Set("input", input);
    base::Task<std::string> called = tool->Function->InvokeAsync(arguments, cancellation);
    result = co_await called.Take();
  } else if (tool->Implementation) {
    base::Task<std::string> called =
        tool->Implementation->InvokeAsync(Arguments(*tool->Implementation, input), cancellation);
    result = co_await called.Take();
  }
  // The result is copied into the event here because it is moved into the message just below;
  // swapping the two would narrate a moved-from string.
  base::Task<> completed = NarrateAsync(tool->Name, result, ChatToolPhase::Completed);
  co_await completed;
  message.Text = std::move(result);
  message.FromNodeId = Id();
  co_return message;
}

}  // namespace modules::chat
