/*
 * Mirrors each stage of a workflow run onto the designer's surfaces and then passes the same call
 * to the next sink. A step call posts its state to the canvas by node id, then a trace entry and a
 * timed row by title, and only then awaits the inner sink. StartAsync must come first, because row
 * times are counted from the ticks it stores. EndAsync keeps the outcome and words the last row
 * from the result, the failed step and the stop token.
 */
#include "modules/chat/screens/workflows/WorkflowSurfaceSink.h"

#include <utility>

#include "base/TimeProvider.h"
#include "modules/chat/contracts/WorkflowRunState.h"
#include "modules/chat/screens/workflows/WorkflowCanvas.h"
#include "modules/chat/screens/workflows/WorkflowEventsPane.h"

namespace modules::chat {

// A null canvas, trace, events pane or inner sink is allowed: each is tested before use and that
// part is left out. A null clock becomes the system clock, so clock_ can be used without a test.
WorkflowSurfaceSink::WorkflowSurfaceSink(std::shared_ptr<WorkflowCanvas> canvas, TracePost trace,
                                         std::shared_ptr<WorkflowEventsPane> events,
                                         std::shared_ptr<IWorkflowRunSink> inner,
                                         std::shared_ptr<base::TimeProvider> clock)
    : canvas_(std::move(canvas)),
      trace_(std::move(trace)),
      events_(std::move(events)),
      inner_(std::move(inner)),
      clock_(clock ? std::move(clock) : base::TimeProvider::System()) {}

std::int64_t WorkflowSurfaceSink::NowTicks() const {
  return clock_->UtcNow().Ticks();
}

// The divisor makes a tick 100 nanoseconds: 25,000,000 ticks after the start give 2.5 seconds. The
// start is read once, so the zero test and the subtraction see the same value even if another
// thread sets it in between.
double WorkflowSurfaceSink::Elapsed() const {
  const std::int64_t start = startTicks_;
  if (start == 0) return 0;
  return static_cast<double>(NowTicks() - start) / 10'000'000.0;
}

void WorkflowSurfaceSink::Event(std::string text, WorkflowEventTone tone) {
  if (!events_) return;
  WorkflowEventRow row;
  row.Seconds = Elapsed();
  row.Text = std::move(text);
  row.Tone = tone;
  events_->Post(std::move(row));
}

void WorkflowSurfaceSink::Trace(WorkflowTraceKind kind, const std::string& step, std::string detail) {
  if (!trace_) return;
  WorkflowTraceEvent entry;
  entry.Kind = kind;
  entry.Step = step;
  entry.Detail = std::move(detail);
  trace_(std::move(entry));
}

base::Task<> WorkflowSurfaceSink::StartAsync(std::string workflowId, std::string workflowName,
                                             base::CancellationToken cancellation) {
  // Set before the first row is posted: Event stamps the row through Elapsed, which would
  // otherwise give 0 or count from an earlier start.
  startTicks_ = NowTicks();
  if (canvas_) canvas_->PostRunReset();
  if (events_) events_->PostRunStarted();
  Event("workflow started", WorkflowEventTone::Step);
  if (!inner_) co_return;
  auto passing = inner_->StartAsync(std::move(workflowId), std::move(workflowName), std::move(cancellation));
  co_await std::move(passing);
}

base::Task<> WorkflowSurfaceSink::StartStepAsync(std::string nodeId, std::string title,
                                                 base::CancellationToken cancellation) {
  // The surfaces are posted to before the inner call, because nodeId and title are moved into that
  // call and must not be read afterwards. The other step methods keep the same order.
  if (canvas_) canvas_->PostRunState(nodeId, WorkflowRunState::Running);
  Trace(WorkflowTraceKind::StepStarted, title, std::string());
  Event(title + " invoked", WorkflowEventTone::Step);
  if (!inner_) co_return;
  auto passing = inner_->StartStepAsync(std::move(nodeId), std::move(title), std::move(cancellation));
  co_await std::move(passing);
}

base::Task<> WorkflowSurfaceSink::CompleteStepAsync(std::string nodeId, std::string title,
                                                    base::CancellationToken cancellation) {
  if (canvas_) canvas_->PostRunState(nodeId, WorkflowRunState::Done);
  Trace(WorkflowTraceKind::StepCompleted, title, std::string());
  Event(title + " completed", WorkflowEventTone::Step);
  if (!inner_) co_return;
  auto passing = inner_->CompleteStepAsync(std::move(nodeId), std::move(title), std::move(cancellation));
  co_await std::move(passing);
}

base::Task<> WorkflowSurfaceSink::FailStepAsync(std::string nodeId, std::string title, std::string message,
                                                base::CancellationToken cancellation) {
  if (canvas_) canvas_->PostRunState(nodeId, WorkflowRunState::Failed);
  Trace(WorkflowTraceKind::StepFailed, title, message);
  Event(title + " failed \u00b7 " + message, WorkflowEventTone::Approval);
  if (!inner_) co_return;
  auto passing =
      inner_->FailStepAsync(std::move(nodeId), std::move(title), std::move(message), std::move(cancellation));
  co_await std::move(passing);
}

base::Task<> WorkflowSurfaceSink::WaitingAsync(std::string nodeId, std::string title,
                                               base::CancellationToken cancellation) {
  if (canvas_) canvas_->PostRunState(nodeId, WorkflowRunState::Waiting);
  // This note carries the step's title, unlike the notes without a step that the run pane collects
  // as the run's text.
  Trace(WorkflowTraceKind::Note, title, "waiting on you \u2014 " + title);
  Event(title + " \u00b7 approval requested", WorkflowEventTone::Approval);
  if (!inner_) co_return;
  auto passing = inner_->WaitingAsync(std::move(nodeId), std::move(title), std::move(cancellation));
  co_await std::move(passing);
}

base::Task<> WorkflowSurfaceSink::EndAsync(bool ok, std::optional<std::string> failedAt,
                                           std::optional<std::string> summary,
                                           base::CancellationToken cancellation) {
  // Copied, not moved: failedAt is still needed for the last row, and both strings go on to the
  // inner sink. The ok value is kept as given, even when the row below says the run was stopped.
  outcome_ = RunOutcome{ok, failedAt, summary};
  // A named failed step outranks the stop: with failedAt "Draft" the row reads "workflow failed at
  // Draft" even after a stop was asked for. With no failed step, a requested stop outranks ok.
  if (events_) events_->PostRunEnded();
  // A stopped run may end with no step failed, or even as if it had finished: the user's stop says it.
  if (!failedAt && stop_.IsCancellationRequested())
    Event("workflow stopped", WorkflowEventTone::Step);
  else if (ok)
    Event("workflow completed", WorkflowEventTone::Completion);
  else
    Event(failedAt ? "workflow failed at " + *failedAt : std::string("workflow failed"),
          WorkflowEventTone::Approval);
  if (!inner_) co_return;
  auto passing = inner_->EndAsync(ok, std::move(failedAt), std::move(summary), std::move(cancellation));
  co_await std::move(passing);
}

base::Task<> WorkflowSurfaceSink::OutputAsync(std::string text, base::CancellationToken cancellation) {
  // Output text goes to the inner sink alone; it makes no row, trace entry or canvas change here.
  if (!inner_) co_return;
  auto passing = inner_->OutputAsync(std::move(text), std::move(cancellation));
  co_await std::move(passing);
}

void WorkflowSurfaceSink::Remark(std::string text) {
  // Event gets a copy so that the text can still be moved into the inner sink.
  Event(text, WorkflowEventTone::Routing);
  if (inner_) inner_->Remark(std::move(text));
}

}  // namespace modules::chat
