#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/ThreadPool.h"

namespace base {

enum class TaskStatus { Running, RanToCompletion, Faulted, Canceled };

namespace detail {

// The shared state behind a Task: its status, its fault or cancellation, its value, and what runs
// when it completes. Tasks, awaiters and completion sources hold it by shared_ptr.
class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
 public:
  virtual ~TaskStateBase() = default;

  TaskStatus Status() const { return status_.load(std::memory_order_acquire); }
  bool IsCompleted() const { return Status() != TaskStatus::Running; }
  // The fault, or the cancellation exception of a cancelled task; null otherwise.
  std::exception_ptr Error() const;

  // Runs `callback` once the task completes: at once, on this thread, when it already has;
  // otherwise on the completing thread (or the thread pool when continuations run asynchronously).
  void OnCompleted(Action callback);
  // Blocks the calling thread until the task completes; meanwhile the thread does work it offered
  // itself (WaitHelper), such as reading the answer the task waits for.
  void Wait();
  // Rethrows the fault or cancellation; the task must be complete.
  void ThrowIfNotSuccessful() const;

  bool TryComplete(TaskStatus status, std::exception_ptr error);
  void SetRunContinuationsAsynchronously() { asyncContinuations_ = true; }

 protected:
  // Claims the right to complete; only the first caller gets it. Call under mutex_.
  bool ReserveLocked();
  // Publishes the outcome after a successful reservation.
  void Publish(TaskStatus status, std::exception_ptr error);

  mutable std::mutex mutex_;
  mutable std::condition_variable completed_;
  std::atomic<TaskStatus> status_{TaskStatus::Running};
  std::exception_ptr error_;
  std::vector<Action> continuations_;
  bool asyncContinuations_ = false;
  bool reserved_ = false;
};

template <class T>
using TaskStorage = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
class TaskState : public TaskStateBase {
 public:
  // Stores the value without publishing it; Complete publishes. Used by coroutines, which finish
  // their frame before continuations run.
  void StoreValue(TaskStorage<T> value) { value_.emplace(std::move(value)); }

  bool TrySetResult(TaskStorage<T> value) {
    {
      std::lock_guard lock(mutex_);
      if (!ReserveLocked()) return false;
      value_.emplace(std::move(value));
    }
    Publish(TaskStatus::RanToCompletion, nullptr);
    return true;
  }

  // Moves the value out of a task that ran to completion; rethrows its fault or cancellation otherwise.
  // For a task's only reader.
  T TakeResult() {
    ThrowIfNotSuccessful();
    if constexpr (!std::is_void_v<T>) return std::move(*value_);
  }

  // The value of a task that ran to completion; rethrows its fault or cancellation otherwise.
  T GetResult() {
    ThrowIfNotSuccessful();
    if constexpr (std::is_void_v<T>) {
      return;
    } else if constexpr (std::is_copy_constructible_v<T>) {
      return *value_;
    } else {
      return std::move(*value_);
    }
  }

 private:
  std::optional<TaskStorage<T>> value_;
};

}  // namespace detail
}  // namespace base
