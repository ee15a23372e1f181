#pragma once

#include <chrono>
#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Exceptions.h"
#include "base/SynchronizationContext.h"
#include "base/TaskState.h"

namespace base {

template <class T = void>
class Task;

namespace detail {

// Resumes `handle` where the awaiting code wants it: through the context captured when it suspended,
// or inline on the completing thread when there was none (or it is already current).
inline void ResumeOn(const std::shared_ptr<SynchronizationContext>& context, std::coroutine_handle<> handle) {
  if (context && context != SynchronizationContext::Current())
    context->Post([handle] { handle.resume(); });
  else
    handle.resume();
}

// A Task<void> may share the state of a Task<T>: awaiting it as void reads only status and error.
template <class T>
using AwaitedState = std::conditional_t<std::is_void_v<T>, TaskStateBase, TaskState<T>>;

template <class T>
struct TaskAwaiter {
  std::shared_ptr<AwaitedState<T>> state;
  bool captureContext = true;

  bool await_ready() const noexcept { return state->IsCompleted(); }
  void await_suspend(std::coroutine_handle<> handle) {
    auto context = captureContext ? SynchronizationContext::Current() : nullptr;
    state->OnCompleted([context = std::move(context), handle] { ResumeOn(context, handle); });
  }
  T await_resume() {
    if constexpr (std::is_void_v<T>)
      state->ThrowIfNotSuccessful();
    else
      return state->GetResult();
  }
};

// Awaits like TaskAwaiter, then moves the value out of the task instead of copying it.
template <class T>
struct TakingTaskAwaiter : TaskAwaiter<T> {
  T await_resume() { return this->state->TakeResult(); }
};

template <class T>
struct TakingTaskAwaitable {
  std::shared_ptr<TaskState<T>> state;
  TakingTaskAwaiter<T> operator co_await() const { return {{state, true}}; }
};

template <class T>
struct ConfiguredTaskAwaitable {
  std::shared_ptr<AwaitedState<T>> state;
  bool captureContext;
  TaskAwaiter<T> operator co_await() const { return {state, captureContext}; }
};

// Completes the task after the coroutine frame is gone, so continuations never run inside a frame
// whose locals are still alive.
template <class T>
struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
    std::shared_ptr<TaskState<T>> state = std::move(handle.promise().state);
    TaskStatus status = handle.promise().status;
    std::exception_ptr error = std::move(handle.promise().error);
    handle.destroy();
    state->TryComplete(status, std::move(error));
  }
  void await_resume() const noexcept {}
};

template <class T>
struct PromiseBase {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
  TaskStatus status = TaskStatus::RanToCompletion;
  std::exception_ptr error;

  Task<T> get_return_object() noexcept;
  std::suspend_never initial_suspend() const noexcept { return {}; }
  FinalAwaiter<T> final_suspend() const noexcept { return {}; }
  // A coroutine that ends with an OperationCanceledException is cancelled, not faulted.
  void unhandled_exception() noexcept {
    error = std::current_exception();
    try {
      throw;
    } catch (const OperationCanceledException&) {
      status = TaskStatus::Canceled;
    } catch (...) {
      status = TaskStatus::Faulted;
    }
  }
};

template <class T>
struct Promise : PromiseBase<T> {
  template <class U = T>
  void return_value(U&& value) {
    this->state->StoreValue(std::forward<U>(value));
  }
};

template <>
struct Promise<void> : PromiseBase<void> {
  void return_void() { state->StoreValue({}); }
};

}  // namespace detail

// The result of asynchronous work: a C++20 coroutine type that starts running at once. Awaiting it
// captures the current SynchronizationContext and resumes through its Post. Copies share one state.
template <>
class Task<void> {
 public:
  using promise_type = detail::Promise<void>;

  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskStateBase> state) : state_(std::move(state)) {}

  // A default-constructed task has no state: it is "null".
  bool IsNull() const { return state_ == nullptr; }
  explicit operator bool() const { return state_ != nullptr; }

  TaskStatus Status() const { return state_->Status(); }
  bool IsCompleted() const { return state_->IsCompleted(); }
  bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
  bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
  // The fault of a faulted task; null otherwise.
  std::exception_ptr Exception() const { return IsFaulted() ? state_->Error() : nullptr; }

  // Blocks until the task completes. Never call it on the frame thread.
  void Wait() const { state_->Wait(); }
  // Blocks until the task completes, then rethrows its fault or cancellation unwrapped.
  void GetResult() const {
    state_->Wait();
    state_->ThrowIfNotSuccessful();
  }
  // Runs `callback` on the completing thread once the task completes (at once when it has).
  void OnCompleted(Action callback) const { state_->OnCompleted(std::move(callback)); }

  detail::TaskAwaiter<void> operator co_await() const { return {state_, true}; }
  detail::ConfiguredTaskAwaitable<void> ConfigureAwait(bool continueOnCapturedContext) const {
    return {state_, continueOnCapturedContext};
  }

  const std::shared_ptr<detail::TaskStateBase>& State() const { return state_; }
  bool operator==(const Task& other) const { return state_ == other.state_; }

  static Task CompletedTask();
  static Task FromException(std::exception_ptr error);
  static Task FromCanceled(const CancellationToken& token = {});
  // Completes after `delay`; a negative delay waits for cancellation only. Cancelling the token
  // cancels the task.
  static Task Delay(std::chrono::milliseconds delay, CancellationToken token = {});
  static Task WhenAll(std::vector<Task<void>> tasks);

 protected:
  std::shared_ptr<detail::TaskStateBase> state_;
};

template <class T>
class Task : public Task<void> {
 public:
  using promise_type = detail::Promise<T>;

  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : Task<void>(std::move(state)) {}

  // The value, blocking until the task completes; rethrows its fault or cancellation unwrapped.
  // Poll IsCompleted first on the frame thread.
  T Result() const {
    state_->Wait();
    return TypedState()->GetResult();
  }

  detail::TaskAwaiter<T> operator co_await() const { return {TypedState(), true}; }
  detail::ConfiguredTaskAwaitable<T> ConfigureAwait(bool continueOnCapturedContext) const {
    return {TypedState(), continueOnCapturedContext};
  }
  // Awaits the task and moves its value out rather than copying it. Only for the task's one reader
  // (a task the awaiting code started and kept to itself): any other copy finds a moved-from value.
  detail::TakingTaskAwaitable<T> Take() const { return {TypedState()}; }

 private:
  std::shared_ptr<detail::TaskState<T>> TypedState() const {
    return std::static_pointer_cast<detail::TaskState<T>>(state_);
  }
};

namespace detail {
template <class T>
Task<T> PromiseBase<T>::get_return_object() noexcept {
  return Task<T>(state);
}
}  // namespace detail

// Completes a task from outside a coroutine. Its continuations always run on the thread pool, never
// inside the caller of SetResult.
template <class T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {
    state_->SetRunContinuationsAsynchronously();
  }

  Task<T> GetTask() const { return Task<T>(state_); }

  template <class U = T>
  requires(!std::is_void_v<U>) bool TrySetResult(U value) { return state_->TrySetResult(std::move(value)); }
  template <class U = T>
  requires std::is_void_v<U>
  bool TrySetResult() { return state_->TrySetResult({}); }
  bool TrySetException(std::exception_ptr error) {
    return state_->TryComplete(TaskStatus::Faulted, std::move(error));
  }
  bool TrySetCanceled(const CancellationToken& token = {}) {
    return state_->TryComplete(TaskStatus::Canceled,
                               std::make_exception_ptr(TaskCanceledException("A task was canceled.", token)));
  }

  template <class U = T>
  requires(!std::is_void_v<U>) void SetResult(U value) {
    if (!TrySetResult(std::move(value))) ThrowCompleted();
  }
  template <class U = T>
  requires std::is_void_v<U>
  void SetResult() {
    if (!TrySetResult()) ThrowCompleted();
  }
  void SetException(std::exception_ptr error) {
    if (!TrySetException(std::move(error))) ThrowCompleted();
  }
  void SetCanceled(const CancellationToken& token = {}) {
    if (!TrySetCanceled(token)) ThrowCompleted();
  }

 private:
  [[noreturn]] static void ThrowCompleted() {
    throw InvalidOperationException(
        "An attempt was made to transition a task to a final state when it had already completed.");
  }
  std::shared_ptr<detail::TaskState<T>> state_;
};

template <class T>
Task<T> FromResult(T value) {
  auto state = std::make_shared<detail::TaskState<T>>();
  state->TrySetResult(std::move(value));
  return Task<T>(std::move(state));
}

template <class T = void>
Task<T> FromException(std::exception_ptr error) {
  auto state = std::make_shared<detail::TaskState<T>>();
  state->TryComplete(TaskStatus::Faulted, std::move(error));
  return Task<T>(std::move(state));
}

template <class T = void>
Task<T> FromCanceled(const CancellationToken& token = {}) {
  auto state = std::make_shared<detail::TaskState<T>>();
  state->TryComplete(TaskStatus::Canceled,
                     std::make_exception_ptr(TaskCanceledException("A task was canceled.", token)));
  return Task<T>(std::move(state));
}

namespace detail {
template <class T>
struct IsTask : std::false_type {};
template <class T>
struct IsTask<Task<T>> : std::true_type {};
template <class T>
struct TaskValue;
template <class T>
struct TaskValue<Task<T>> {
  using type = T;
};

template <class F>
using RunResult = std::invoke_result_t<F&>;
template <class F>
using RunValue = typename std::conditional_t<IsTask<RunResult<F>>::value, TaskValue<RunResult<F>>,
                                             std::type_identity<RunResult<F>>>::type;

template <class T>
void CompleteFrom(const std::shared_ptr<TaskState<T>>& state, const Task<T>& inner) {
  inner.OnCompleted([state, inner] {
    if (inner.IsCompletedSuccessfully()) {
      if constexpr (std::is_void_v<T>)
        state->TrySetResult({});
      else
        state->TrySetResult(inner.Result());
    } else {
      state->TryComplete(inner.Status(), inner.State()->Error());
    }
  });
}
}  // namespace detail

// Runs `work` on the thread pool. When `work` returns a Task, the returned task follows that task.
// An OperationCanceledException from `work` cancels the task; any other exception faults it.
template <class F>
Task<detail::RunValue<F>> Run(F work, CancellationToken token = {}) {
  using T = detail::RunValue<F>;
  auto state = std::make_shared<detail::TaskState<T>>();
  if (token.IsCancellationRequested()) return FromCanceled<T>(token);
  ThreadPool::QueueUserWorkItem([state, work = std::move(work)]() mutable {
    try {
      if constexpr (detail::IsTask<detail::RunResult<F>>::value) {
        detail::CompleteFrom<T>(state, work());
      } else if constexpr (std::is_void_v<T>) {
        work();
        state->TrySetResult({});
      } else {
        state->TrySetResult(work());
      }
    } catch (const OperationCanceledException&) {
      state->TryComplete(TaskStatus::Canceled, std::current_exception());
    } catch (...) {
      state->TryComplete(TaskStatus::Faulted, std::current_exception());
    }
  });
  return Task<T>(std::move(state));
}

// Completes when every task has. A fault of any (the first in the list's order) faults the result;
// otherwise a cancellation of any cancels it. The values come back in the list's order.
template <class T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  std::vector<Task<void>> erased(tasks.begin(), tasks.end());
  auto state = std::make_shared<detail::TaskState<std::vector<T>>>();
  Task<void> all = Task<void>::WhenAll(std::move(erased));
  all.OnCompleted([state, all, tasks = std::move(tasks)] {
    if (!all.IsCompletedSuccessfully()) {
      state->TryComplete(all.Status(), all.State()->Error());
      return;
    }
    std::vector<T> values;
    values.reserve(tasks.size());
    for (const auto& task : tasks) values.push_back(task.Result());
    state->TrySetResult(std::move(values));
  });
  return Task<std::vector<T>>(std::move(state));
}

inline Task<void> WhenAll(std::vector<Task<void>> tasks) {
  return Task<void>::WhenAll(std::move(tasks));
}
inline Task<void> Delay(std::chrono::milliseconds delay, CancellationToken token = {}) {
  return Task<void>::Delay(delay, std::move(token));
}
inline Task<void> CompletedTask() {
  return Task<void>::CompletedTask();
}

// Awaiting it always suspends and resumes through the current context's Post, or on the thread pool
// when there is none.
struct YieldAwaitable {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) const;
  void await_resume() const noexcept {}
};
inline YieldAwaitable Yield() {
  return {};
}

}  // namespace base
