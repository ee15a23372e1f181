/*
 * Drives a workflow graph in super steps: RunAsync groups the waiting messages by target, runs one
 * ProcessAsync per target on the pool, awaits them all and takes what they routed as the next
 * inbox. Route turns results and sent messages into deliveries in next_, holding some back at
 * barriers. With nothing to deliver, the loop waits for SendResponse while requests are pending
 * and otherwise ends. Events pass through PublishAsync, which suspends its caller until the reader
 * calls ReadEventAsync again. The two mutexes are never held together or across an await.
 */
#include "modules/chat/workflows/engine/WorkflowStreamingRun.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "base/Exceptions.h"
#include "base/Guid.h"
#include "modules/chat/workflows/engine/WorkflowWait.h"

namespace modules::chat {

// Lives in ProcessAsync's frame and refers to the run without owning it, so a handler must not
// keep it past its own handling. The id makes sent messages leave along that executor's edges.
class WorkflowStreamingRun::Context : public IWorkflowContext {
 public:
  Context(WorkflowStreamingRun& run, std::string id) : run_(run), id_(std::move(id)) {}

  base::Task<> SendMessageAsync(std::any message, base::CancellationToken cancellation) override {
    if (cancellation.IsCancellationRequested()) return base::FromCanceled(cancellation);
    run_.Route(id_, message);
    return base::CompletedTask();
  }

  base::Task<> QueueStateUpdateAsync(std::string key, std::any value, std::string scope,
                                     base::CancellationToken cancellation) override {
    if (cancellation.IsCancellationRequested()) return base::FromCanceled(cancellation);
    if (key.empty())
      return base::FromException(
          std::make_exception_ptr(base::ArgumentException("A state key must not be empty.", "key")));
    std::lock_guard lock(run_.mutex_);
    // The scope is part of the map key, so one key in two scopes names two values. The write takes
    // effect at once; of two parallel writers, the last to take the lock wins.
    run_.state_[{std::move(scope), std::move(key)}] = std::move(value);
    return base::CompletedTask();
  }

  base::Task<std::any> ReadStateAsync(std::string key, std::string scope,
                                      base::CancellationToken cancellation) override {
    if (cancellation.IsCancellationRequested()) return base::FromCanceled<std::any>(cancellation);
    std::lock_guard lock(run_.mutex_);
    auto found = run_.state_.find({std::move(scope), std::move(key)});
    // The value is copied while the lock is still held, so a parallel update cannot change it
    // midway.
    return base::FromResult(found == run_.state_.end() ? std::any() : found->second);
  }

 private:
  WorkflowStreamingRun& run_;
  std::string id_;
};

WorkflowStreamingRun::WorkflowStreamingRun(std::shared_ptr<const Workflow> workflow,
                                           base::CancellationToken cancellation)
    : workflow_(std::move(workflow)),
      runId_(base::Guid::NewGuid().ToString("N")),
      cancel_(base::CancellationTokenSource::CreateLinkedTokenSource({std::move(cancellation)})),
      token_(cancel_->Token()) {
  // barriers_ keeps the index order of Barriers(), because Route uses one index for both. All
  // queues start empty, so a barrier with three sources starts with Empty at 3.
  for (const WorkflowBarrier& barrier : workflow_->Barriers()) {
    BarrierQueues& queues = barriers_.emplace_back();
    queues.Queues.resize(barrier.Sources.size());
    queues.Empty = barrier.Sources.size();
  }
}

std::shared_ptr<WorkflowStreamingRun> WorkflowStreamingRun::Start(std::shared_ptr<const Workflow> workflow,
                                                                  std::any input,
                                                                  base::CancellationToken cancellation) {
  if (!workflow) throw base::ArgumentNullException("workflow");
  // The constructor is private, so make_shared cannot reach it.
  std::shared_ptr<WorkflowStreamingRun> run(
      new WorkflowStreamingRun(std::move(workflow), std::move(cancellation)));
  // The lambda's own reference keeps the run alive until its work ends, even if the caller drops
  // it. The pool may start before completion_ is assigned, so RunAsync must not read it.
  run->completion_ =
      base::Run([run, input = std::move(input)]() mutable { return RunAsync(run, std::move(input)); });
  return run;
}

void WorkflowStreamingRun::Cancel() {
  cancel_->Cancel();
}

base::Task<> WorkflowStreamingRun::RunAsync(std::shared_ptr<WorkflowStreamingRun> self, std::any input) {
  std::exception_ptr failure;
  try {
    std::vector<Delivery> inbox;
    inbox.push_back({self->workflow_->StartId(), std::move(input)});
    int step = 0;
    while (true) {
      // Waiting does not advance the step number: only rounds that deliver messages count.
      if (inbox.empty()) {
        const bool answered = co_await self->WaitForResponseAsync();
        if (!answered) break;
        inbox = self->TakeDeliveries();
        continue;
      }
      ++step;
      // Each executor's messages in arrival order, executors in the order they were first reached. A
      // step that fans out to many steps makes a super step of as many deliveries: both loops are
      // linear in them and stop as soon as the run is cancelled.
      std::vector<std::pair<std::string, std::vector<std::any>>> groups;
      {
        // Keys view the inbox's targets, which stay put while the groups grow.
        std::unordered_map<std::string_view, std::size_t> groupOf;
        for (Delivery& delivery : inbox) {
          self->token_.ThrowIfCancellationRequested();
          // Targets A, B, A give A index 0 and B index 1; the third message finds index 0 again
          // and joins A's first one.
          auto [found, added] = groupOf.try_emplace(delivery.Target, groups.size());
          if (added) groups.emplace_back(delivery.Target, std::vector<std::any>());
          groups[found->second].second.push_back(std::move(delivery.Message));
        }
      }
      inbox.clear();
      std::vector<base::Task<>> work;
      work.reserve(groups.size());
      for (auto& [id, messages] : groups) {
        // Whatever was started is still awaited below: the run's work ends before the run does.
        if (self->token_.IsCancellationRequested()) break;
        work.push_back(base::Run([self, id = std::move(id), messages = std::move(messages)]() mutable {
          return ProcessAsync(self, std::move(id), std::move(messages));
        }));
      }
      groups.clear();
      base::Task<> all = base::WhenAll(std::move(work));
      co_await all;
      // A cancelled fan-out may have started only some groups and still finish normally. Without
      // this check such a step would be reported as completed.
      self->token_.ThrowIfCancellationRequested();
      WorkflowEvent completed;
      completed.Type = WorkflowEvent::Kind::SuperStepCompleted;
      completed.Step = step;
      co_await self->PublishAsync(std::move(completed));
      // Taken only after the reader is done with the event above, so a response sent while
      // handling any event of this step already joins the next inbox.
      inbox = self->TakeDeliveries();
    }
  } catch (const base::OperationCanceledException&) {
  } catch (...) {
    // Cancellation leaves failure null, so the reader sees a plain end. Nothing is rethrown, which
    // keeps Completion from faulting.
    failure = std::current_exception();
  }
  self->End(failure);
}

base::Task<> WorkflowStreamingRun::ProcessAsync(std::shared_ptr<WorkflowStreamingRun> self, std::string id,
                                                std::vector<std::any> messages) {
  const std::shared_ptr<WorkflowExecutor> executor = self->workflow_->Executor(id);
  // Null for ordinary executors. A port's requests are raised below without calling it, while a
  // response comes wrapped in WorkflowPortResponse and takes the ExecuteAsync path.
  auto* port = dynamic_cast<WorkflowRequestPort*>(executor.get());
  Context context(*self, id);
  for (std::any& message : messages) {
    self->token_.ThrowIfCancellationRequested();
    WorkflowEvent invoked;
    invoked.ExecutorId = id;
    co_await self->PublishAsync(std::move(invoked));
    if (port && port->IsRequest(message)) {
      WorkflowExternalRequest request{base::Guid::NewGuid().ToString("N"), id, std::move(message)};
      {
        // Registered before the event goes out: a reader may answer as soon as it sees the
        // request, and SendResponse rejects an id that is not in pending_. The map gets a copy,
        // the event the original.
        std::lock_guard lock(self->mutex_);
        self->pending_.emplace(request.RequestId, request);
      }
      WorkflowEvent raised;
      raised.Type = WorkflowEvent::Kind::RequestInfo;
      raised.ExecutorId = id;
      raised.Request = std::move(request);
      co_await self->PublishAsync(std::move(raised));
      WorkflowEvent completed;
      completed.Type = WorkflowEvent::Kind::ExecutorCompleted;
      completed.ExecutorId = id;
      co_await self->PublishAsync(std::move(completed));
      continue;
    }
    std::exception_ptr failure;
    std::any result;
    try {
      base::Task<std::any> handled = executor->ExecuteAsync(std::move(message), context, self->token_);
      result = co_await handled.Take();
      // Routing sits inside the try so that a condition or selector that throws counts as this
      // handler's failure and does not end the run.
      if (result.has_value()) self->Route(id, result);
    } catch (const base::OperationCanceledException&) {
      // The run's own cancellation ends the run; any other is this handler's failure.
      if (self->token_.IsCancellationRequested()) throw;
      failure = std::current_exception();
    } catch (...) {
      failure = std::current_exception();
    }
    // Published here because a catch block cannot contain co_await. The executor's remaining
    // messages are still handled.
    if (failure) {
      WorkflowEvent failed;
      failed.Type = WorkflowEvent::Kind::ExecutorFailed;
      failed.ExecutorId = id;
      failed.Error = failure;
      co_await self->PublishAsync(std::move(failed));
      continue;
    }
    // The result has already been routed, so an output executor with outgoing edges both reports
    // it and passes it on.
    if (result.has_value() && self->workflow_->IsOutput(id)) {
      WorkflowEvent output;
      output.Type = WorkflowEvent::Kind::Output;
      output.ExecutorId = id;
      output.Data = result;
      co_await self->PublishAsync(std::move(output));
    }
    WorkflowEvent completed;
    completed.Type = WorkflowEvent::Kind::ExecutorCompleted;
    completed.ExecutorId = id;
    co_await self->PublishAsync(std::move(completed));
  }
}

// Parallel handlers call this at the same time. Conditions and selectors run without mutex_, so
// they must tolerate concurrent calls.
void WorkflowStreamingRun::Route(const std::string& source, const std::any& message) {
  for (const WorkflowRoute& route : workflow_->RoutesFrom(source)) {
    switch (route.Type) {
      case WorkflowRoute::Kind::Direct:
        if (route.Conditions.empty() || route.Conditions.front()(message))
          Deliver(route.Targets.front(), message);
        break;
      case WorkflowRoute::Kind::FanOut: {
        std::vector<std::size_t> chosen;
        if (route.Selector) {
          chosen = route.Selector(message, route.Targets.size());
        } else {
          for (std::size_t i = 0; i < route.Targets.size(); ++i) chosen.push_back(i);
        }
        // With three targets, a selection of 0, 2, 2, 5 delivers once to the first, twice to the
        // third, and ignores 5.
        for (std::size_t index : chosen)
          if (index < route.Targets.size()) Deliver(route.Targets[index], message);
        break;
      }
      case WorkflowRoute::Kind::Switch: {
        // The first condition that holds wins. With two conditions and no match, taken stays 2, so
        // targets whose case is 2 act as the default.
        std::size_t taken = route.Conditions.size();
        for (std::size_t i = 0; i < route.Conditions.size(); ++i)
          if (route.Conditions[i](message)) {
            taken = i;
            break;
          }
        for (std::size_t i = 0; i < route.Targets.size(); ++i)
          if (route.Cases[i] == taken) Deliver(route.Targets[i], message);
        break;
      }
      case WorkflowRoute::Kind::FanIn: {
        const WorkflowBarrier& barrier = workflow_->Barriers()[route.Barrier];
        std::vector<std::pair<std::uint64_t, std::any>> released;
        {
          std::lock_guard lock(mutex_);
          BarrierQueues& barrierQueues = barriers_[route.Barrier];
          auto& queue = barrierQueues.Queues[route.Slot];
          // Only a queue's first message lowers the count. With sources A and B, two messages from
          // A leave Empty at 1; one from B makes it 0 and releases the front of each queue. A's
          // second message stays, B's queue is empty, and Empty is 1 again.
          if (queue.empty()) --barrierQueues.Empty;
          queue.emplace_back(arrivals_++, message);
          if (barrierQueues.Empty > 0) break;
          released.reserve(barrierQueues.Queues.size());
          for (auto& waiting : barrierQueues.Queues) {
            released.push_back(std::move(waiting.front()));
            waiting.pop_front();
            if (waiting.empty()) ++barrierQueues.Empty;
          }
        }
        // The queues are in slot order; the arrival numbers, unique because they are drawn under
        // mutex_, restore the order of sending.
        std::sort(released.begin(), released.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        // Runs after the lock is released, since Deliver takes the same non-recursive mutex. The
        // target gets separate messages, not one combined value.
        for (auto& [arrival, gathered] : released) Deliver(barrier.Target, gathered);
        break;
      }
    }
  }
}

void WorkflowStreamingRun::Deliver(const std::string& target, const std::any& message) {
  std::lock_guard lock(mutex_);
  next_.push_back({target, message});
}

std::vector<WorkflowStreamingRun::Delivery> WorkflowStreamingRun::TakeDeliveries() {
  std::lock_guard lock(mutex_);
  return std::exchange(next_, {});
}

base::Task<bool> WorkflowStreamingRun::WaitForResponseAsync() {
  base::Task<> signal;
  {
    std::lock_guard lock(mutex_);
    // A response may have come in since the inbox was taken. Checking and setting responded_ under
    // one lock leaves no gap in which SendResponse could add a delivery without waking the run.
    if (!next_.empty()) co_return true;
    if (pending_.empty()) co_return false;
    responded_ = std::make_shared<base::TaskCompletionSource<>>();
    signal = responded_->GetTask();
  }
  base::Task<> waiting = WaitOrCancelAsync(signal, token_);
  co_await waiting;
  co_return true;
}

void WorkflowStreamingRun::SendResponse(const WorkflowExternalRequest& request, std::any response) {
  // The type is checked before pending_ is touched, so a rejected response leaves the request open
  // for another try.
  auto* port = dynamic_cast<WorkflowRequestPort*>(workflow_->Executor(request.PortId).get());
  if (port && !port->IsResponse(response))
    throw base::ArgumentException("The port '" + request.PortId + "' does not take a response of this type.",
                                  "response");
  std::shared_ptr<base::TaskCompletionSource<>> signal;
  {
    std::lock_guard lock(mutex_);
    auto found = pending_.find(request.RequestId);
    if (found == pending_.end())
      throw base::InvalidOperationException("The request '" + request.RequestId + "' is not pending.");
    next_.push_back({found->second.PortId, WorkflowPortResponse{std::move(response)}});
    // Erasing makes a second response to the same request fail as not pending.
    pending_.erase(found);
    signal = std::exchange(responded_, nullptr);
  }
  // Signalled outside the lock because the run may go on in this very thread and take mutex_
  // again. There is no signal while a step is still running; the delivery then waits in next_.
  if (signal) signal->TrySetResult();
}

base::Task<> WorkflowStreamingRun::PublishAsync(WorkflowEvent event) {
  auto ack = std::make_shared<Ack>();
  std::shared_ptr<Read> reader;
  {
    std::lock_guard lock(eventMutex_);
    if (ended_) co_return;
    if (reader_) {
      reader = std::exchange(reader_, nullptr);
      // Set before the reader wakes, since it may ask for the next event at once and must find
      // this acknowledgement. Without a reader the event queues with its own ack, so parallel
      // handlers each wait for theirs.
      taken_ = ack;
    } else {
      events_.emplace_back(std::move(event), ack);
    }
  }
  // The reader handles the event here and, once it asks for the next one, has let this handler go on:
  // the wait below then finds its answer.
  if (reader) reader->TrySetResult(std::optional<WorkflowEvent>(std::move(event)));
  base::Task<> handled = WaitOrCancelAsync(ack->GetTask(), token_);
  co_await handled;
}

base::Task<std::optional<WorkflowEvent>> WorkflowStreamingRun::ReadEventAsync(
    base::CancellationToken cancellation) {
  std::shared_ptr<Ack> previous;
  std::optional<WorkflowEvent> next;
  std::exception_ptr failure;
  bool ended = false;
  base::Task<std::optional<WorkflowEvent>> waiting;
  {
    std::lock_guard lock(eventMutex_);
    // Asking for another event is what acknowledges the last one.
    previous = std::exchange(taken_, nullptr);
    if (!events_.empty()) {
      next = std::move(events_.front().first);
      taken_ = std::move(events_.front().second);
      events_.pop_front();
    } else if (ended_) {
      ended = true;
      failure = failure_;
    } else {
      if (reader_) throw base::InvalidOperationException("The run's events already have a reader waiting.");
      reader_ = std::make_shared<Read>();
      waiting = base::Task<std::optional<WorkflowEvent>>(reader_);
    }
  }
  // Done outside the lock and after reader_ is set: the released handler may go on in this thread
  // and publish again, which takes eventMutex_ and can then hand its event straight to this read.
  if (previous) previous->TrySetResult();
  if (next) return base::FromResult(std::move(next));
  // The ended state stays, so each later read gives the same end or the same failure.
  if (ended)
    return failure ? base::FromException<std::optional<WorkflowEvent>>(failure)
                   : base::FromResult(std::optional<WorkflowEvent>());
  return WaitOrCancelAsync(std::move(waiting), std::move(cancellation));
}

void WorkflowStreamingRun::End(std::exception_ptr failure) {
  std::shared_ptr<Read> reader;
  {
    std::lock_guard lock(eventMutex_);
    // Set under the lock that reads use: a read either registered earlier and is completed below,
    // or comes later and finds ended_ and failure_.
    ended_ = true;
    failure_ = failure;
    // Events nobody took belong to a cancelled run: nothing follows them.
    events_.clear();
    reader = std::exchange(reader_, nullptr);
  }
  if (!reader) return;
  if (failure)
    reader->TryComplete(base::TaskStatus::Faulted, failure);
  else
    reader->TrySetResult(std::nullopt);
}

}  // namespace modules::chat
