#pragma once

#include <any>
#include <cstdint>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/chat/workflows/engine/Workflow.h"
#include "modules/chat/workflows/engine/WorkflowEvent.h"

namespace modules::chat {

// One run of a workflow, in lock step: the messages sent during a super step are delivered together
// in the next one, where every executor that received any handles its messages in arrival order,
// executors in parallel on the thread pool. The run ends when a super step sends nothing and no
// external request waits for its response.
//
// Events are handed over one at a time: the run goes on past an event only once its reader asks for
// the next one, so what the reader does about an event (a line in a transcript, a record) happens
// before anything that follows it, and a reader that stops reading holds the run until it is
// cancelled.
class WorkflowStreamingRun : public std::enable_shared_from_this<WorkflowStreamingRun> {
 public:
  // Starts at once on the thread pool with `input` for the start executor.
  static std::shared_ptr<WorkflowStreamingRun> Start(std::shared_ptr<const Workflow> workflow, std::any input,
                                                     base::CancellationToken cancellation = {});
  WorkflowStreamingRun(const WorkflowStreamingRun&) = delete;
  WorkflowStreamingRun& operator=(const WorkflowStreamingRun&) = delete;

  const std::string& RunId() const { return runId_; }

  // The next event, once the previous one is handled; none when the run has ended (cancelled runs
  // included). A failure of the run itself, not of a handler, fails the read that meets its end.
  // One reader at a time.
  base::Task<std::optional<WorkflowEvent>> ReadEventAsync(base::CancellationToken cancellation = {});
  // Answers a pending request; its port receives the response in the next super step.
  // InvalidOperationException for a request that is not pending, ArgumentException for a response of
  // a type the port does not take.
  void SendResponse(const WorkflowExternalRequest& request, std::any response);
  // Stops the run: handlers see the cancellation, waits end, and no further message is delivered.
  void Cancel();
  // Completes when the run's work has ended; it never faults.
  base::Task<> Completion() const { return completion_; }

 private:
  class Context;
  struct Delivery {
    std::string Target;
    std::any Message;
  };
  using Ack = base::TaskCompletionSource<>;
  // The messages waiting at a fan-in barrier, one queue per source, and how many of those are empty: the
  // barrier opens when none is.
  struct BarrierQueues {
    std::vector<std::deque<std::pair<std::uint64_t, std::any>>> Queues;
    std::size_t Empty = 0;
  };

  WorkflowStreamingRun(std::shared_ptr<const Workflow> workflow, base::CancellationToken cancellation);

  static base::Task<> RunAsync(std::shared_ptr<WorkflowStreamingRun> self, std::any input);
  static base::Task<> ProcessAsync(std::shared_ptr<WorkflowStreamingRun> self, std::string id,
                                   std::vector<std::any> messages);
  base::Task<> PublishAsync(WorkflowEvent event);
  base::Task<bool> WaitForResponseAsync();
  void Route(const std::string& source, const std::any& message);
  void Deliver(const std::string& target, const std::any& message);
  std::vector<Delivery> TakeDeliveries();
  void End(std::exception_ptr failure);

  std::shared_ptr<const Workflow> workflow_;
  std::string runId_;
  std::unique_ptr<base::CancellationTokenSource> cancel_;
  base::CancellationToken token_;
  base::Task<> completion_;

  // Messages for the next super step, fan-in barriers, pending requests and the state.
  std::mutex mutex_;
  std::vector<Delivery> next_;
  std::vector<BarrierQueues> barriers_;
  std::uint64_t arrivals_ = 0;
  std::map<std::string, WorkflowExternalRequest, std::less<>> pending_;
  std::shared_ptr<base::TaskCompletionSource<>> responded_;
  std::map<std::pair<std::string, std::string>, std::any> state_;

  // The hand-over of events.
  std::mutex eventMutex_;
  std::deque<std::pair<WorkflowEvent, std::shared_ptr<Ack>>> events_;
  std::shared_ptr<Ack> taken_;
  // The reader's wait. It goes on in the thread of the handler that hands it an event (that handler
  // waits for the reader anyway), so an event costs no hand-over to another thread.
  using Read = base::detail::TaskState<std::optional<WorkflowEvent>>;
  std::shared_ptr<Read> reader_;
  bool ended_ = false;
  std::exception_ptr failure_;
};

}  // namespace modules::chat
