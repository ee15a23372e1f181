#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "modules/chat/contracts/IWorkflowRunSink.h"
#include "modules/chat/screens/workflows/WorkflowEventRow.h"
#include "modules/chat/screens/workflows/WorkflowTraceEvent.h"

namespace base {
class TimeProvider;
}

namespace modules::chat {

class WorkflowCanvas;
class WorkflowEventsPane;

// The run sink of a run started on the workflow designer: mirrors the run onto the canvas (step
// states), the run pane (step trace) and the events pane (timed rows), keeps the outcome for the page,
// and hands every call on to the next sink, the run history's recorder. Called from the run's task,
// on whatever thread it resumes: it changes no element itself, every post goes to a queue that its
// element drains on the next frame.
class WorkflowSurfaceSink final : public IWorkflowRunSink {
 public:
  struct RunOutcome {
    bool Ok = false;
    std::optional<std::string> FailedAt;
    std::optional<std::string> Summary;
    bool operator==(const RunOutcome&) const = default;
  };
  // The run pane's trace queue.
  using TracePost = std::function<void(WorkflowTraceEvent)>;

  WorkflowSurfaceSink(std::shared_ptr<WorkflowCanvas> canvas, TracePost trace,
                      std::shared_ptr<WorkflowEventsPane> events, std::shared_ptr<IWorkflowRunSink> inner,
                      std::shared_ptr<base::TimeProvider> clock = nullptr);

  // UTC ticks of the start; 0 before StartAsync.
  std::int64_t StartTicks() const { return startTicks_; }
  // Seconds since the start; 0 before it.
  double Elapsed() const;
  // Set by EndAsync; read once the run's stream has ended.
  const std::optional<RunOutcome>& Outcome() const { return outcome_; }
  // A row at the current elapsed time.
  void Event(std::string text, WorkflowEventTone tone);
  // The stop the user has over the run: a run that ends once it was asked to stop ends stopped, not
  // failed.
  void SetStop(base::CancellationToken stop) { stop_ = std::move(stop); }

  base::Task<> StartAsync(std::string workflowId, std::string workflowName,
                          base::CancellationToken cancellation) override;
  base::Task<> StartStepAsync(std::string nodeId, std::string title,
                              base::CancellationToken cancellation) override;
  base::Task<> CompleteStepAsync(std::string nodeId, std::string title,
                                 base::CancellationToken cancellation) override;
  base::Task<> FailStepAsync(std::string nodeId, std::string title, std::string message,
                             base::CancellationToken cancellation) override;
  base::Task<> WaitingAsync(std::string nodeId, std::string title,
                            base::CancellationToken cancellation) override;
  base::Task<> EndAsync(bool ok, std::optional<std::string> failedAt, std::optional<std::string> summary,
                        base::CancellationToken cancellation) override;
  base::Task<> OutputAsync(std::string text, base::CancellationToken cancellation) override;
  // A routing row in the events pane.
  void Remark(std::string text) override;

 private:
  std::int64_t NowTicks() const;
  void Trace(WorkflowTraceKind kind, const std::string& step, std::string detail);

  std::shared_ptr<WorkflowCanvas> canvas_;
  TracePost trace_;
  std::shared_ptr<WorkflowEventsPane> events_;
  std::shared_ptr<IWorkflowRunSink> inner_;
  std::shared_ptr<base::TimeProvider> clock_;
  std::atomic<std::int64_t> startTicks_ = 0;
  std::optional<RunOutcome> outcome_;
  base::CancellationToken stop_;
};

}  // namespace modules::chat
