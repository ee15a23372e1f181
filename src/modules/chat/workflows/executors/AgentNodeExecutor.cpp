/*
 * Runs one agent step of a workflow: the incoming message's text goes to a newly created agent as
 * a single user message, and the streamed reply becomes the text of the message handed on. The
 * agent is requested by id through the build context, which also supplies the model and the
 * optional narration callback. Text deltas are gathered silently, while tool and approval deltas
 * are passed to the callback as they arrive.
 */
#include "modules/chat/workflows/executors/AgentNodeExecutor.h"

#include "base/Text.h"
#include "modules/chat/contracts/ChatRequest.h"

namespace modules::chat {

AgentNodeExecutor::AgentNodeExecutor(std::string id, std::string agentId, std::optional<std::string> prompt,
                                     WorkflowBuildContext context)
    : WorkflowNodeExecutor(std::move(id)),
      agentId_(std::move(agentId)),
      prompt_(std::move(prompt)),
      context_(std::move(context)) {}

std::string AgentNodeExecutor::PromptFor(const std::optional<std::string>& prompt, const std::string& text) {
  // With the prompt "Summarise" and the text "abc" the result is "Summarise", an empty line, then
  // "abc"; a prompt of blanks adds nothing.
  if (!prompt || base::IsBlank(*prompt)) return text;
  return *prompt + "\n\n" + text;
}

base::Task<WorkflowMessage> AgentNodeExecutor::HandleAsync(WorkflowMessage message, IWorkflowContext&,
                                                           base::CancellationToken cancellation) {
  std::shared_ptr<IWorkflowAgentFactory> agents = context_.Agents;
  // A context without a factory still gets an object to call, so the next line never dereferences
  // null.
  if (!agents) agents = NoWorkflowAgents::Instance();
  base::Task<Streamer> creating = agents->CreateAsync(agentId_, cancellation);
  Streamer agent = co_await creating.Take();
  std::vector<ChatMessage> messages;
  messages.push_back(ChatMessage{ChatRole::User, PromptFor(prompt_, message.Text), nullptr});
  ChatRequest request{context_.Model, base::wire::MakeList(std::move(messages))};
  base::AsyncGenerator<ChatDelta> stream = agent(std::move(request), cancellation);
  stream.WithCancellation(cancellation);
  std::string text;
  while (co_await stream.MoveNextAsync()) {
    // This refers to the stream's current item, so it is used up before the next MoveNextAsync.
    ChatDelta& delta = stream.Current();
    if (delta.TextDelta) text += *delta.TextDelta;
    if (context_.Narrate && (delta.Tool || delta.Approval)) {
      base::Task<> narrated = context_.Narrate(delta);
      // Awaiting here, before the next delta is pulled, keeps the narrated events in stream order.
      co_await narrated;
    }
  }
  // The reply replaces the incoming text even when no text delta came, which leaves it empty; the
  // message's other fields, such as its variables, travel on.
  message.Text = std::move(text);
  message.FromNodeId = Id();
  co_return message;
}

}  // namespace modules::chat
