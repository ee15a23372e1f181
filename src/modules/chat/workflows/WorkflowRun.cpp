/*
 * Runs one workflow document as a chat reply and reports its progress to an optional sink. Stream
 * first looks for a reason to refuse, then builds the graph and starts a Drain as a task of its
 * own. The drain reads the engine's events, calls the sink and writes deltas to a channel, from
 * which Stream yields them to the caller. Completing the channel ends Stream's loop, and Stream
 * awaits the drain before its closing delta, so the sink's calls are over by then.
 */
#include "modules/chat/workflows/WorkflowRun.h"

#include <algorithm>
#include <any>
#include <limits>
#include <map>
#include <set>

#include "modules/chat/agents/DeltaChannel.h"
#include "modules/chat/contracts/WorkflowNodeKind.h"
#include "modules/chat/workflows/WorkflowBuildException.h"
#include "modules/chat/workflows/WorkflowDocumentIndex.h"
#include "modules/chat/workflows/WorkflowExecutorIds.h"
#include "modules/chat/workflows/WorkflowInterpreter.h"
#include "modules/chat/workflows/engine/WorkflowStreamingRun.h"
#include "modules/chat/workflows/engine/WorkflowWait.h"
#include "modules/chat/workflows/executors/FanInExecutor.h"

namespace modules::chat {
namespace workflow_run {

using Plan = WorkflowRunPlan;

// Node points into the plan's document. It stays null when a failure comes from an executor that
// stands for no step.
struct StepRef {
  std::string NodeId;
  std::string Title;
  const WorkflowNode* Node = nullptr;
};

// The step an executor stands for; none for the executors around an approval's port and for ids that
// name no step.
std::optional<StepRef> StepOf(const WorkflowDocumentIndex& index, std::string_view executorId) {
  std::optional<std::string> nodeId = WorkflowExecutorIds::NodeOf(executorId, index);
  if (!nodeId) return std::nullopt;
  const WorkflowNode* node = index.Node(*nodeId);
  // An empty title counts as none, so the step is shown under its id.
  std::string title = node->Title && !node->Title->empty() ? *node->Title : *nodeId;
  return StepRef{std::move(*nodeId), std::move(title), node};
}

ChatDelta ToolDelta(std::string name, std::string detail, ChatToolPhase phase) {
  ChatDelta delta;
  delta.Tool = ChatToolEvent{std::move(name), std::move(detail), phase, nullptr};
  return delta;
}

ChatDelta TextDelta(std::string text) {
  ChatDelta delta;
  delta.TextDelta = std::move(text);
  return delta;
}

// Rethrowing is the way to reach the exception behind the pointer. One that is not a
// std::exception gives empty text.
std::string MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
  }
  return std::string();
}

// One drain of the engine's events into deltas and sink calls.
class Drain {
 public:
  // Steps are looked up once per event: through an index, so that a run of many steps stays linear.
  Drain(std::shared_ptr<const Plan> plan, std::shared_ptr<DeltaChannel> channel)
      : plan_(std::move(plan)), index_(*plan_->Document), channel_(std::move(channel)) {}

  // Completes the channel after success and failure alike, since Stream would otherwise wait for
  // ever on its next read. Holding `self` keeps the drain alive for as long as this coroutine
  // runs.
  static base::Task<> RunAsync(std::shared_ptr<Drain> self, std::shared_ptr<const Workflow> workflow,
                               WorkflowMessage first, base::CancellationToken stop) {
    std::exception_ptr failure;
    try {
      base::Task<> drained = self->DrainAsync(std::move(workflow), std::move(first), stop);
      co_await drained;
    } catch (...) {
      failure = std::current_exception();
    }
    self->channel_->Complete();
    if (failure) std::rethrow_exception(failure);
  }

 private:
  base::Task<> DrainAsync(std::shared_ptr<const Workflow> workflow, WorkflowMessage first,
                          base::CancellationToken stop) {
    const std::shared_ptr<IWorkflowRunSink>& sink = plan_->Sink;
    std::shared_ptr<WorkflowStreamingRun> run;
    // A catch block cannot contain co_await, so the handlers below only record what happened and
    // the clean-up that awaits comes after them.
    std::exception_ptr failure;
    bool cancelled = false;
    try {
      if (sink) {
        base::Task<> started = sink->StartAsync(plan_->WorkflowId, plan_->Document->Name, stop);
        co_await started;
      }
      const int maxWork = WorkCap(*workflow);
      // Gathers needs the graph later, and the pointer is moved away on the next line, so it is
      // kept here first.
      workflow_ = workflow;
      run = WorkflowStreamingRun::Start(std::move(workflow), std::any(std::move(first)), stop);
      base::Task<> events = ReadEventsAsync(run, maxWork, stop);
      co_await events;
      // Reading may have ended at a limit with work still under way. Waiting for the run here
      // keeps the sink from hearing of the end too early.
      base::Task<> ended = StopRunAsync(run);
      co_await ended;
      if (sink) {
        std::optional<std::string> summary;
        // A denial takes precedence over the last output: denied at a step titled "Review", the
        // summary is "denied at Review". A failed run has no summary.
        if (!failed_) summary = denied_ ? std::optional<std::string>("denied at " + *denied_) : lastOutput_;
        base::Task<> told = sink->EndAsync(!failed_, failed_, summary, stop);
        co_await told;
      }
    } catch (const base::OperationCanceledException&) {
      // Cancelling is no failure: nothing is written to the chat, but the sink is still told that
      // the run ended.
      cancelled = true;
    } catch (...) {
      failure = std::current_exception();
    }
    if (!cancelled && !failure) co_return;
    // No step may run past the end the sink is told of.
    base::Task<> stopped = StopRunAsync(run);
    co_await stopped;
    // The failure becomes text in the chat and is not rethrown, so the reply still ends with its
    // usual stop delta.
    if (failure) {
      const std::string message = MessageOf(failure);
      channel_->Write(ToolDelta(failed_.value_or(plan_->Document->Name), message, ChatToolPhase::Failed));
      channel_->Write(TextDelta("The workflow stopped: " + message));
    }
    if (sink) {
      // The empty token is deliberate: `stop` may already be cancelled, and the sink must still
      // hear of the end.
      base::Task<> told = sink->EndAsync(false, failed_, std::nullopt, {});
      co_await told;
    }
  }

  static base::Task<> StopRunAsync(const std::shared_ptr<WorkflowStreamingRun>& run) {
    // No run exists when the failure came before or inside Start.
    if (!run) return base::CompletedTask();
    run->Cancel();
    return run->Completion();
  }

  // A run that takes every connection of its graph once runs one step per connection (and the start):
  // twice that is no loop, however wide its fans are. Below it the plan's cap holds.
  int WorkCap(const Workflow& workflow) const {
    // With MaxWork at 100, 10 connections give 2 * 11 = 22 and the cap stays 100, while 80
    // connections give 162 and raise it. The result is held to the largest int.
    const std::size_t pass = 2 * (workflow.ConnectionCount() + 1);
    return pass > static_cast<std::size_t>(plan_->MaxWork)
               ? static_cast<int>(std::min<std::size_t>(pass, std::numeric_limits<int>::max()))
               : plan_->MaxWork;
  }

  base::Task<> ReadEventsAsync(std::shared_ptr<WorkflowStreamingRun> run, int maxWork,
                               base::CancellationToken stop) {
    const std::shared_ptr<IWorkflowRunSink>& sink = plan_->Sink;
    int steps = 0;
    int work = 0;
    while (true) {
      base::Task<std::optional<WorkflowEvent>> reading = run->ReadEventAsync(stop);
      std::optional<WorkflowEvent> event = co_await reading.Take();
      if (!event) co_return;
      switch (event->Type) {
        case WorkflowEvent::Kind::ExecutorInvoked: {
          // The engine waits for each event to be taken, so nothing runs past this count.
          if (++work > maxWork) {
            StopRunaway(*run, maxWork);
            co_return;
          }
          std::optional<StepRef> step = StepOf(index_, event->ExecutorId);
          // Echoed and Gathers both change state, so their order counts: a port's echo is used up
          // first and is never counted as a message reaching a merge. The work count above
          // includes these hidden events too.
          if (!step || Echoed(event->ExecutorId) || Gathers(*step, event->ExecutorId)) break;
          channel_->Write(ToolDelta(step->Title, std::string(), ChatToolPhase::Started));
          if (sink) {
            base::Task<> told = sink->StartStepAsync(step->NodeId, step->Title, stop);
            co_await told;
          }
          break;
        }
        case WorkflowEvent::Kind::ExecutorCompleted: {
          std::optional<StepRef> step = StepOf(index_, event->ExecutorId);
          // Erasing both tests and clears the mark Gathers left, so the end of a handling that
          // only gathered is hidden like its start.
          if (!step || Echoed(event->ExecutorId) || gathering_.erase(event->ExecutorId) > 0) break;
          channel_->Write(ToolDelta(step->Title, std::string(), ChatToolPhase::Completed));
          const WorkflowNode* node = step->Node;
          if (node && node->Kind == WorkflowNodeKind::Output) lastOutput_ = step->Title;
          if (sink) {
            base::Task<> told = sink->CompleteStepAsync(step->NodeId, step->Title, stop);
            co_await told;
          }
          break;
        }
        case WorkflowEvent::Kind::ExecutorFailed: {
          // A mark left behind would hide a later completion of the same merge.
          gathering_.erase(event->ExecutorId);
          std::optional<StepRef> step = StepOf(index_, event->ExecutorId);
          // Executors that stand for no step still have their failures reported, under their own
          // id.
          if (!step) step = StepRef{event->ExecutorId, event->ExecutorId};
          // Reading goes on after a failure; the title is kept so that DrainAsync ends the run as
          // failed.
          failed_ = step->Title;
          std::string message = event->Error ? MessageOf(event->Error) : std::string();
          if (message.empty()) message = "failed";
          channel_->Write(ToolDelta(step->Title, message, ChatToolPhase::Failed));
          if (sink) {
            base::Task<> told = sink->FailStepAsync(step->NodeId, step->Title, message, stop);
            co_await told;
          }
          break;
        }
        case WorkflowEvent::Kind::RequestInfo: {
          // The port runs once to pass the request and once to pass the answer: its two progress
          // events of the answer are the step's own completion, not a second start.
          echo_[event->Request->PortId] = 2;
          // The loop waits here for the decision, so no further event is read until there is an
          // answer.
          base::Task<std::pair<std::string, bool>> answering = AnswerAsync(run, *event->Request, stop);
          std::pair<std::string, bool> answer = co_await answering.Take();
          if (answer.second) denied_ = answer.first;
          break;
        }
        case WorkflowEvent::Kind::Output: {
          std::string text = WorkflowRun::TextOf(*event);
          // The channel gets a copy because the sink takes the original below.
          channel_->Write(TextDelta(text));
          if (sink) {
            base::Task<> kept = sink->OutputAsync(std::move(text), stop);
            co_await kept;
          }
          break;
        }
        case WorkflowEvent::Kind::SuperStepCompleted:
          // With MaxSteps at 3, the third completed superstep already stops the run, whereas the
          // work cap lets its full number through and stops at the next one. The break leaves only
          // the switch, so reading goes on.
          if (++steps < plan_->MaxSteps) break;
          StopRunaway(*run, plan_->MaxSteps);
          co_return;
      }
    }
  }

  void StopRunaway(WorkflowStreamingRun& run, int steps) {
    // Here failed_ holds a phrase instead of a step's title; having any value is what makes the
    // run end as failed.
    failed_ = "stopped after " + std::to_string(steps) + " steps";
    channel_->Write(TextDelta("This workflow was still going after " + std::to_string(steps) +
                              " steps, so it was stopped. A step that routes back to an earlier one needs a "
                              "condition that eventually sends the message out."));
    run.Cancel();
  }

  base::Task<std::pair<std::string, bool>> AnswerAsync(std::shared_ptr<WorkflowStreamingRun> run,
                                                       WorkflowExternalRequest request,
                                                       base::CancellationToken stop) {
    // Points into this coroutine's own copy of the request, so it stays valid across the waits
    // below. Data of another type gives null: the general question is asked and the sink is not
    // told of the wait.
    const auto* asked = std::any_cast<WorkflowApprovalRequest>(&request.Data);
    const std::string question =
        asked ? WorkflowRun::Question(*asked, *plan_->Document) : "Approve this step?";
    std::optional<StepRef> step;
    if (asked) step = StepOf(index_, asked->NodeId);
    if (plan_->Sink && step) {
      base::Task<> told = plan_->Sink->WaitingAsync(step->NodeId, step->Title, stop);
      co_await told;
    }
    // The same object goes out in the delta and is waited on here, so a decision made by whoever
    // reads the delta resumes the run.
    auto approval = std::make_shared<ChatApproval>(question);
    ChatDelta delta;
    delta.Approval = approval;
    channel_->Write(std::move(delta));
    base::Task<bool> deciding = WaitOrCancelAsync(approval->Decision(), stop);
    const bool approved = co_await deciding;
    run->SendResponse(request, WorkflowApprovalResponse{approved});
    // The second member is true for a denial, the reverse of `approved`.
    std::pair<std::string, bool> answer{step ? step->Title : std::string("the approval"), !approved};
    co_return answer;
  }

  // Whether the event is one of the port's echoes, used up as it is met.
  bool Echoed(const std::string& executorId) {
    // The count falls from 2 to 0; after that the port's events are shown again until its next
    // request sets it anew.
    auto found = echo_.find(executorId);
    if (found == echo_.end() || found->second <= 0) return false;
    --found->second;
    return true;
  }

  // Whether this handling of a merge only gathers a branch's message: the engine hands a merge each
  // branch's message in turn, and the step runs, as its row says, where it sends the merge on. The
  // engine finishes one handling of an executor before it starts the next, so one mark per merge holds.
  bool Gathers(const StepRef& step, const std::string& executorId) {
    if (!step.Node || step.Node->Kind != WorkflowNodeKind::FanIn || !workflow_) return false;
    const auto* merge = dynamic_cast<const FanInExecutor*>(workflow_->Executor(executorId).get());
    // Arrivals are counted from 1 over the whole run and never reset, so Merges judges by the
    // total. This must be called once per invocation, or the count drifts.
    if (!merge || merge->Merges(++arrived_[executorId])) return false;
    gathering_.insert(executorId);
    return true;
  }

  std::shared_ptr<const Plan> plan_;
  std::shared_ptr<const Workflow> workflow_;
  // Built from the document in plan_, so plan_ has to be declared before it: members are
  // initialised in the order of their declaration.
  const WorkflowDocumentIndex index_;
  std::shared_ptr<DeltaChannel> channel_;
  std::optional<std::string> failed_;
  std::optional<std::string> denied_;
  std::optional<std::string> lastOutput_;
  // Progress events still to be hidden, by port id.
  std::map<std::string, int, std::less<>> echo_;
  std::map<std::string, std::size_t, std::less<>> arrived_;
  // Merges whose current handling only gathers: marked when invoked, cleared on completion or
  // failure.
  std::set<std::string, std::less<>> gathering_;
};

ChatDelta StopDelta() {
  ChatDelta delta;
  delta.FinishReason = "stop";
  return delta;
}

base::AsyncGenerator<ChatDelta> Stream(std::shared_ptr<const Plan> plan, ChatRequest request,
                                       [[maybe_unused]] base::CancellationToken token) {
  // A pull after a cancellation comes here, so that the reply ends only once the drain has told the
  // sink: every yield is followed by a look at the token.
  const base::CancellationToken stop = co_await base::ObservedEnumeratorCancellation;
  auto channel = std::make_shared<DeltaChannel>();
  // Both checks come before the build, so a refused document creates no executors and the sink
  // hears nothing of it.
  std::optional<std::string> refusal = WorkflowRun::PlanRefusal(*plan->Document, plan->Mode);
  if (!refusal) refusal = WorkflowRun::CapabilityRefusal(*plan->Document);
  std::shared_ptr<const Workflow> workflow;
  if (!refusal) {
    // A copy, because the callbacks set below belong to this one stream while the plan is shared
    // and const.
    WorkflowBuildContext context = plan->Context;
    // The channel is captured by shared pointer, so it exists for as long as an executor holds the
    // callback. After a cancellation nothing more is written and the caller gets a cancelled task.
    context.Narrate = [channel, stop](ChatDelta delta) -> base::Task<> {
      if (stop.IsCancellationRequested()) return base::FromCanceled(stop);
      channel->Write(std::move(delta));
      return base::CompletedTask();
    };
    if (plan->Sink) context.Note = [sink = plan->Sink](std::string text) { sink->Remark(std::move(text)); };
    try {
      workflow = WorkflowInterpreter::Build(*plan->Document, context, plan->Registry, nullptr, stop);
    } catch (const WorkflowBuildException& refused) {
      refusal = refused.Message().empty() ? std::string("This workflow cannot run.") : refused.Message();
    }
  }
  if (refusal) {
    ChatDelta refused = TextDelta(std::move(*refusal));
    refused.FinishReason = "stop";
    co_yield refused;
    stop.ThrowIfCancellationRequested();
    co_return;
  }
  WorkflowMessage first(WorkflowRun::LastUserText(request));
  // Replaces the empty map the constructor made, so the first step already sees the run's inputs.
  first.Vars = std::make_shared<const WorkflowValues>(plan->Inputs);
  auto drain = std::make_shared<Drain>(plan, channel);
  // RunAsync takes its arguments by value, so they live in its own frame and do not depend on the
  // lambda.
  base::Task<> draining =
      base::Run([drain, workflow, first, stop]() { return Drain::RunAsync(drain, workflow, first, stop); });
  std::exception_ptr readFailure;
  try {
    while (true) {
      base::Task<std::optional<ChatDelta>> reading = channel->ReadAsync(stop);
      std::optional<ChatDelta> delta = co_await reading.Take();
      if (!delta) break;
      co_yield std::move(*delta);
      stop.ThrowIfCancellationRequested();
    }
  } catch (...) {
    // Held back so that the drain is awaited first; leaving at once would end the reply while the
    // drain may still be calling the sink.
    readFailure = std::current_exception();
  }
  co_await draining;
  if (readFailure) std::rethrow_exception(readFailure);
  ChatDelta stopped = StopDelta();
  co_yield stopped;
  stop.ThrowIfCancellationRequested();
}

}  // namespace workflow_run

WorkflowRun::WorkflowRun(WorkflowDocument document, WorkflowBuildContext context,
                         std::shared_ptr<IWorkflowRunSink> sink,
                         std::shared_ptr<const WorkflowRegistry> registry) {
  plan_.Document = std::make_shared<const WorkflowDocument>(std::move(document));
  plan_.Context = std::move(context);
  plan_.Sink = std::move(sink);
  plan_.Registry = std::move(registry);
}

base::AsyncGenerator<ChatDelta> WorkflowRun::StreamAsync(ChatRequest request,
                                                         base::CancellationToken cancellation) {
  // The stream gets its own copy of the plan, so it can outlive this object.
  return workflow_run::Stream(std::make_shared<const WorkflowRunPlan>(plan_), std::move(request),
                              std::move(cancellation));
}

std::optional<std::string> WorkflowRun::PlanRefusal(const WorkflowDocument& document,
                                                    ChatInteractionMode mode) {
  // One approval step anywhere is enough, even on a branch this run might not take.
  if (mode != ChatInteractionMode::Plan) return std::nullopt;
  for (const WorkflowNode& node : document.Nodes)
    if (node.Kind == WorkflowNodeKind::Approval)
      return "This workflow asks for approval, and plan mode answers no to everything — so it would take "
             "every "
             "deny branch without asking you. Switch to manual or auto mode (Shift+Tab) and run it again.";
  return std::nullopt;
}

// The default registry does have a factory for this kind, so the build cannot be relied on to
// refuse it.
std::optional<std::string> WorkflowRun::CapabilityRefusal(const WorkflowDocument& document) {
  for (const WorkflowNode& node : document.Nodes)
    if (node.Kind == WorkflowNodeKind::SubWorkflow)
      return "'" + (node.Title ? *node.Title : node.Id) +
             "' runs another workflow as a step, which this build cannot do yet. Remove that step to run the "
             "rest, "
             "or run the other workflow on its own.";
  return std::nullopt;
}

std::string WorkflowRun::LastUserText(const ChatRequest& request) {
  if (!request.Messages) return std::string();
  // Searched from the end, so the newest user message counts, even if its text is empty. Without
  // one the result is empty text.
  for (auto it = request.Messages->rbegin(); it != request.Messages->rend(); ++it)
    if (it->Role == ChatRole::User) return it->Text;
  return std::string();
}

std::string WorkflowRun::Question(const WorkflowApprovalRequest& request, const WorkflowDocument& document) {
  const WorkflowNode* node = document.Node(request.NodeId);
  // A step titled "Review" asking "Send it?" gives "Review: Send it?"; an unknown or untitled step
  // shows its id.
  const std::string title = node && node->Title && !node->Title->empty() ? *node->Title : request.NodeId;
  return title + ": " + request.Question;
}

std::string WorkflowRun::TextOf(const WorkflowEvent& event) {
  // The pointer form of any_cast gives null for another type instead of throwing, so the types can
  // be tried in turn. The match is exact, and data of any other type becomes empty text.
  if (const auto* message = std::any_cast<WorkflowMessage>(&event.Data)) return message->Text;
  if (const auto* request = std::any_cast<WorkflowApprovalRequest>(&event.Data)) return request->ToString();
  if (const auto* response = std::any_cast<WorkflowApprovalResponse>(&event.Data))
    return response->ToString();
  if (const auto* text = std::any_cast<std::string>(&event.Data)) return *text;
  return std::string();
}

}  // namespace modules::chat
