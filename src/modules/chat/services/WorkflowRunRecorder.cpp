/*
 * Records a workflow run through the recorder used for agent runs. The run becomes an agent run
 * and each step becomes a task known by its title, as the step ids are not passed on. StartAsync
 * sets the workflow id before it starts the run, and EndAsync picks the final status and wording.
 */
#include "modules/chat/services/WorkflowRunRecorder.h"

#include "base/Text.h"
#include "modules/chat/contracts/AgentRunRecorder.h"
#include "modules/chat/contracts/StoredRecords.h"

namespace modules::chat {

WorkflowRunRecorder::WorkflowRunRecorder(std::shared_ptr<AgentRunRecorder> recorder)
    : recorder_(std::move(recorder)) {}

base::Task<> WorkflowRunRecorder::StartAsync(std::string workflowId, std::string workflowName,
                                             base::CancellationToken cancellation) {
  // An empty id is handed on as absent, not as an empty string.
  recorder_->SetWorkflowId(workflowId.empty() ? std::nullopt : std::optional<std::string>(workflowId));
  // A name of "Nightly" gives "Running Nightly"; a blank one gets the general wording.
  std::string verb =
      base::IsBlank(workflowName) ? std::string("Running a workflow") : "Running " + workflowName;
  auto starting = recorder_->StartAsync(NewRecordId(), std::string(), std::move(verb),
                                        AgentRunTrigger::Manual, std::move(cancellation));
  co_await std::move(starting);
}

base::Task<> WorkflowRunRecorder::StartStepAsync(std::string, std::string title,
                                                 base::CancellationToken cancellation) {
  return recorder_->StartTaskAsync(std::move(title), std::move(cancellation));
}

base::Task<> WorkflowRunRecorder::CompleteStepAsync(std::string, std::string title,
                                                    base::CancellationToken cancellation) {
  return recorder_->CompleteTaskAsync(std::move(title), 0, 0, std::move(cancellation));
}

// Closes the task with the same call as a completed step. The error text is not passed on; the
// place of failure reaches the recorder through EndAsync.
base::Task<> WorkflowRunRecorder::FailStepAsync(std::string, std::string title, std::string,
                                                base::CancellationToken cancellation) {
  return recorder_->CompleteTaskAsync(std::move(title), 0, 0, std::move(cancellation));
}

// Waiting leaves no trace in the run, so the task returned is already complete.
base::Task<> WorkflowRunRecorder::WaitingAsync(std::string, std::string, base::CancellationToken) {
  return base::CompletedTask();
}

base::Task<> WorkflowRunRecorder::OutputAsync(std::string text, base::CancellationToken cancellation) {
  return recorder_->AddOutputAsync(std::move(text), std::move(cancellation));
}

base::Task<> WorkflowRunRecorder::EndAsync(bool ok, std::optional<std::string> failedAt,
                                           std::optional<std::string> summary,
                                           base::CancellationToken cancellation) {
  AgentRunStatus status = AgentRunStatus::Failed;
  std::string verb = "Workflow failed";
  // The order of the tests decides the status. A requested stop wins over ok, but not over a named
  // failing step, which makes the run Failed unless ok is true.
  if (!failedAt && stop_.IsCancellationRequested()) {
    status = AgentRunStatus::Stopped;
    verb = "Workflow stopped";
  } else if (ok) {
    status = AgentRunStatus::Done;
    // A summary of "3 steps" gives "Ran · 3 steps".
    verb = summary ? "Ran \u00b7 " + *summary : std::string("Ran a workflow");
    // A run that ended well must not carry a failing step into the record.
    failedAt.reset();
  }
  auto ending = recorder_->EndAsync(status, std::move(verb), std::move(cancellation), std::move(failedAt));
  co_await std::move(ending);
}

}  // namespace modules::chat
