#include "base/TaskState.h"

#include "base/Exceptions.h"
#include "base/ThreadPool.h"
#include "base/WaitHelper.h"

namespace base::detail {

std::exception_ptr TaskStateBase::Error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

void TaskStateBase::OnCompleted(Action callback) {
  {
    std::lock_guard lock(mutex_);
    if (!IsCompleted()) {
      continuations_.push_back(std::move(callback));
      return;
    }
  }
  callback();
}

void TaskStateBase::Wait() {
  if (IsCompleted()) return;
  ThreadPool::Blocking blocking;
  while (!IsCompleted() && WaitHelper::HelpWith(*this)) {
  }
  std::unique_lock lock(mutex_);
  completed_.wait(lock, [this] { return IsCompleted(); });
}

void TaskStateBase::ThrowIfNotSuccessful() const {
  switch (Status()) {
    case TaskStatus::RanToCompletion:
      return;
    case TaskStatus::Running:
      throw InvalidOperationException("The task has not completed yet.");
    case TaskStatus::Faulted:
    case TaskStatus::Canceled: {
      std::exception_ptr error = Error();
      if (!error) throw TaskCanceledException();
      std::rethrow_exception(error);
    }
  }
}

bool TaskStateBase::ReserveLocked() {
  if (reserved_) return false;
  reserved_ = true;
  return true;
}

bool TaskStateBase::TryComplete(TaskStatus status, std::exception_ptr error) {
  {
    std::lock_guard lock(mutex_);
    if (!ReserveLocked()) return false;
  }
  Publish(status, std::move(error));
  return true;
}

void TaskStateBase::Publish(TaskStatus status, std::exception_ptr error) {
  // Waiters are woken after the lock is released, so a woken waiter does not at once block on it again.
  // A waiter may drop what it holds as soon as it sees the status; this reference keeps the state alive
  // until the wake-up is done.
  std::shared_ptr<TaskStateBase> self = weak_from_this().lock();
  std::vector<Action> continuations;
  bool async;
  {
    std::lock_guard lock(mutex_);
    error_ = std::move(error);
    status_.store(status, std::memory_order_release);
    continuations.swap(continuations_);
    async = asyncContinuations_;
    // A state nobody shares can only be woken safely under its lock.
    if (!self) completed_.notify_all();
  }
  if (self) completed_.notify_all();
  for (auto& continuation : continuations) {
    if (async)
      ThreadPool::QueueUserWorkItem(std::move(continuation));
    else
      continuation();
  }
}

}  // namespace base::detail
