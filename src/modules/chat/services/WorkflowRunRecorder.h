#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/chat/contracts/IWorkflowRunSink.h"

namespace modules::chat {

class AgentRunRecorder;

// Records each workflow run as an agent run, so that it shows on the runs page: the run starts by hand
// with the workflow's id, each step is a task of the run, and the end names the outcome.
class WorkflowRunRecorder final : public IWorkflowRunSink {
 public:
  explicit WorkflowRunRecorder(std::shared_ptr<AgentRunRecorder> recorder);

  const std::shared_ptr<AgentRunRecorder>& Runs() const { return recorder_; }
  // The user's stop: a run that ends once it is signalled, with no step failed, was stopped.
  void SetStop(base::CancellationToken stop) { stop_ = std::move(stop); }

  // A running run with a new id carrying the workflow's id (none when empty), "Running a workflow"
  // or "Running <name>".
  base::Task<> StartAsync(std::string workflowId, std::string workflowName,
                          base::CancellationToken cancellation = {}) override;
  base::Task<> StartStepAsync(std::string nodeId, std::string title,
                              base::CancellationToken cancellation = {}) override;
  // A step that ended, well or not, is a done task without tool uses or tokens.
  base::Task<> CompleteStepAsync(std::string nodeId, std::string title,
                                 base::CancellationToken cancellation = {}) override;
  base::Task<> FailStepAsync(std::string nodeId, std::string title, std::string message,
                             base::CancellationToken cancellation = {}) override;
  // The history has no waiting state.
  base::Task<> WaitingAsync(std::string nodeId, std::string title,
                            base::CancellationToken cancellation = {}) override;
  // Done with "Ran · <summary>" ("Ran a workflow" without one), Failed with "Workflow failed" and
  // where it failed as the failing task, or Stopped with "Workflow stopped" after the user's stop.
  base::Task<> EndAsync(bool ok, std::optional<std::string> failedAt, std::optional<std::string> summary,
                        base::CancellationToken cancellation = {}) override;
  // Kept with the run, so that the runs page shows what it gave.
  base::Task<> OutputAsync(std::string text, base::CancellationToken cancellation = {}) override;

 private:
  std::shared_ptr<AgentRunRecorder> recorder_;
  base::CancellationToken stop_;
};

}  // namespace modules::chat
