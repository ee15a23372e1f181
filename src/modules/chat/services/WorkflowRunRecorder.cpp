#include "modules/chat/services/WorkflowRunRecorder.h"

#include "base/Text.h"
#include "modules/chat/contracts/AgentRunRecorder.h"
#include "modules/chat/contracts/StoredRecords.h"

namespace modules::chat {

WorkflowRunRecorder::WorkflowRunRecorder(std::shared_ptr<AgentRunRecorder> recorder)
    : recorder_(std::move(recorder)) {}

base::Task<AgentRunData> WorkflowRunRecorder::StartAsync(std::optional<std::string> workflowId,
                                                         std::optional<std::string> name,
                                                         base::CancellationToken cancellation) {
  recorder_->SetWorkflowId(workflowId && !workflowId->empty() ? workflowId : std::nullopt);
  std::string verb = !name || base::IsBlank(*name) ? std::string("Running a workflow") : "Running " + *name;
  auto starting = recorder_->StartAsync(NewRecordId(), std::string(), std::move(verb),
                                        AgentRunTrigger::Manual, std::move(cancellation));
  AgentRunData run = co_await std::move(starting);
  co_return run;
}

base::Task<std::optional<AgentRunData>> WorkflowRunRecorder::EndAsync(bool succeeded,
                                                                      std::optional<std::string> failingTask,
                                                                      std::optional<std::string> summary,
                                                                      base::CancellationToken cancellation) {
  AgentRunStatus status = AgentRunStatus::Failed;
  std::string verb = "Workflow failed";
  if (succeeded) {
    status = AgentRunStatus::Done;
    verb = summary ? "Ran \u00b7 " + *summary : std::string("Ran a workflow");
  }
  auto ending = recorder_->EndAsync(status, std::move(verb), std::move(cancellation), std::move(failingTask));
  std::optional<AgentRunData> run = co_await std::move(ending);
  co_return run;
}

}  // namespace modules::chat
