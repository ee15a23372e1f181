#include "modules/chat/workflows/executors/FanInExecutor.h"

#include <vector>

namespace modules::chat {

FanInExecutor::FanInExecutor(std::string id, int expected)
    : TypedWorkflowExecutor<WorkflowMessage>(std::move(id)), expected_(expected) {}

base::Task<> FanInExecutor::HandleAsync(WorkflowMessage message, IWorkflowContext& context,
                                        base::CancellationToken cancellation) {
  const std::string key = "merge." + Id();
  base::Task<std::any> reading = context.ReadStateAsync(key, "merges", cancellation);
  std::any stored = co_await reading.Take();
  std::vector<WorkflowMessage> gathered;
  if (auto* earlier = std::any_cast<std::vector<WorkflowMessage>>(&stored)) gathered = std::move(*earlier);
  gathered.push_back(std::move(message));
  base::Task<> queued = context.QueueStateUpdateAsync(key, gathered, "merges", cancellation);
  co_await queued;
  if (static_cast<int>(gathered.size()) < expected_) co_return;
  auto vars = std::make_shared<WorkflowValues>();
  for (const WorkflowMessage& branch : gathered)
    for (const auto& [name, value] : *branch.Vars) vars->insert_or_assign(name, value);
  WorkflowMessage merged = gathered.back();
  merged.Vars = std::move(vars);
  merged.FromNodeId = Id();
  merged.Branches = std::make_shared<const std::vector<WorkflowMessage>>(std::move(gathered));
  base::Task<> sent = context.SendMessageAsync(std::move(merged), cancellation);
  co_await sent;
}

}  // namespace modules::chat
