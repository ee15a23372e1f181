/*
 * Hands out one shared factory whose tasks come back already failed with the refusal, so callers
 * meet it as a failed task, like other build failures.
 */
#include "modules/chat/workflows/IWorkflowAgentFactory.h"

#include "modules/chat/workflows/WorkflowBuildException.h"

namespace modules::chat {

std::shared_ptr<NoWorkflowAgents> NoWorkflowAgents::Instance() {
  static const auto instance = std::make_shared<NoWorkflowAgents>();
  return instance;
}

base::Task<Streamer> NoWorkflowAgents::CreateAsync(std::string, base::CancellationToken) {
  return base::FromException<Streamer>(std::make_exception_ptr(WorkflowBuildException(Refusal)));
}

}  // namespace modules::chat
