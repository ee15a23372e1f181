#include "base/Task.h"

#include <atomic>

namespace base {

Task<void> Task<void>::CompletedTask() {
  static const Task<void> completed = [] {
    auto state = std::make_shared<detail::TaskState<void>>();
    state->TrySetResult({});
    return Task<void>(std::move(state));
  }();
  return completed;
}

Task<void> Task<void>::FromException(std::exception_ptr error) {
  return base::FromException<void>(std::move(error));
}

Task<void> Task<void>::FromCanceled(const CancellationToken& token) {
  return base::FromCanceled<void>(token);
}

namespace {

struct DelayState {
  std::shared_ptr<detail::TaskState<void>> task = std::make_shared<detail::TaskState<void>>();
  CancellationTokenRegistration registration;
  std::mutex mutex;
};

// Drops the registration off the cancelling or timer thread: a registration must not be destroyed
// from inside its own callback.
void Release(std::shared_ptr<DelayState> state) {
  ThreadPool::QueueUserWorkItem([state = std::move(state)] {
    std::lock_guard lock(state->mutex);
    state->registration.Dispose();
  });
}

}  // namespace

Task<void> Task<void>::Delay(std::chrono::milliseconds delay, CancellationToken token) {
  if (token.IsCancellationRequested()) return FromCanceled(token);
  if (delay == std::chrono::milliseconds::zero()) return CompletedTask();
  auto state = std::make_shared<DelayState>();
  if (token.CanBeCanceled()) {
    std::lock_guard lock(state->mutex);
    state->registration = token.Register([state, token] {
      if (state->task->TryComplete(TaskStatus::Canceled, std::make_exception_ptr(TaskCanceledException(
                                                             "A task was canceled.", token))))
        Release(state);
    });
  }
  if (delay > std::chrono::milliseconds::zero()) {
    ThreadPool::Schedule(delay, [state] {
      if (state->task->TryComplete(TaskStatus::RanToCompletion, nullptr)) Release(state);
    });
  }
  return Task<void>(state->task);
}

Task<void> Task<void>::WhenAll(std::vector<Task<void>> tasks) {
  for (const auto& task : tasks)
    if (task.IsNull()) throw ArgumentException("The tasks argument included a null value.", "tasks");
  if (tasks.empty()) return CompletedTask();

  struct Join {
    std::vector<Task<void>> tasks;
    std::atomic<size_t> remaining;
    std::shared_ptr<detail::TaskState<void>> result = std::make_shared<detail::TaskState<void>>();
  };
  auto join = std::make_shared<Join>();
  join->remaining = tasks.size();
  join->tasks = std::move(tasks);
  auto result = join->result;
  for (const auto& task : join->tasks) {
    task.OnCompleted([join] {
      if (join->remaining.fetch_sub(1) != 1) return;
      std::exception_ptr canceled;
      for (const auto& t : join->tasks) {
        if (t.IsFaulted()) {
          join->result->TryComplete(TaskStatus::Faulted, t.State()->Error());
          return;
        }
        if (t.IsCanceled() && !canceled) canceled = t.State()->Error();
      }
      if (canceled)
        join->result->TryComplete(TaskStatus::Canceled, canceled);
      else
        join->result->TrySetResult({});
    });
  }
  return Task<void>(std::move(result));
}

void YieldAwaitable::await_suspend(std::coroutine_handle<> handle) const {
  if (auto context = SynchronizationContext::Current())
    context->Post([handle] { handle.resume(); });
  else
    ThreadPool::QueueUserWorkItem([handle] { handle.resume(); });
}

}  // namespace base
