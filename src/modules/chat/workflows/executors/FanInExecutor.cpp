#include "modules/chat/workflows/executors/FanInExecutor.h"

#include <memory>
#include <vector>

namespace modules::chat {

FanInExecutor::FanInExecutor(std::string id, int expected)
    : TypedWorkflowExecutor<WorkflowMessage>(std::move(id)), expected_(expected) {}

base::Task<> FanInExecutor::HandleAsync(WorkflowMessage message, IWorkflowContext& context,
                                        base::CancellationToken cancellation) {
  const std::string key = "merge." + Id();
  base::Task<std::any> reading = context.ReadStateAsync(key, "merges", cancellation);
  std::any stored = co_await reading.Take();
  // The list is kept by reference and grows in place: one more message costs one more entry, not a copy
  // of all that came before. Only this step reads it, one message at a time.
  std::shared_ptr<std::vector<WorkflowMessage>> gathered;
  if (auto* earlier = std::any_cast<std::shared_ptr<std::vector<WorkflowMessage>>>(&stored))
    gathered = *earlier;
  if (!gathered) gathered = std::make_shared<std::vector<WorkflowMessage>>();
  gathered->push_back(std::move(message));
  base::Task<> queued = context.QueueStateUpdateAsync(key, gathered, "merges", cancellation);
  co_await queued;
  if (!Merges(gathered->size())) co_return;
  auto vars = std::make_shared<WorkflowValues>();
  for (const WorkflowMessage& branch : *gathered)
    for (const auto& [name, value] : *branch.Vars) vars->insert_or_assign(name, value);
  WorkflowMessage merged = gathered->back();
  merged.Vars = std::move(vars);
  merged.FromNodeId = Id();
  // The merge keeps the branches as they are now; a later message grows the stored list, not this one.
  merged.Branches = std::make_shared<const std::vector<WorkflowMessage>>(*gathered);
  base::Task<> sent = context.SendMessageAsync(std::move(merged), cancellation);
  co_await sent;
}

}  // namespace modules::chat
