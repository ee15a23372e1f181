#pragma once

#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"

namespace modules::chat {

// Told of a workflow run's progress as it happens: the run history records it, the designer also draws
// it on its canvas. Each call is awaited before the run reports anything further.
class IWorkflowRunSink {
 public:
  virtual ~IWorkflowRunSink() = default;
  // `workflowId` may be empty (a workflow that was never saved).
  virtual base::Task<> StartAsync(std::string workflowId, std::string workflowName,
                                  base::CancellationToken cancellation) = 0;
  virtual base::Task<> StartStepAsync(std::string nodeId, std::string title,
                                      base::CancellationToken cancellation) = 0;
  virtual base::Task<> CompleteStepAsync(std::string nodeId, std::string title,
                                         base::CancellationToken cancellation) = 0;
  virtual base::Task<> FailStepAsync(std::string nodeId, std::string title, std::string message,
                                     base::CancellationToken cancellation) = 0;
  // While an approval step waits for its answer.
  virtual base::Task<> WaitingAsync(std::string nodeId, std::string title,
                                    base::CancellationToken cancellation) = 0;
  virtual base::Task<> EndAsync(bool ok, std::optional<std::string> failedAt,
                                std::optional<std::string> summary, base::CancellationToken cancellation) = 0;
  // The text an output step gave, before the run goes on; a sink that keeps no text ignores it.
  virtual base::Task<> OutputAsync(std::string text, base::CancellationToken cancellation) {
    (void)text;
    (void)cancellation;
    return base::CompletedTask();
  }
  // A sentence on how the run went that belongs to no one step's start or end (a condition that took
  // its default way). Any thread, never awaited: a sink that shows it only queues it.
  virtual void Remark(std::string text) { (void)text; }
};

}  // namespace modules::chat
