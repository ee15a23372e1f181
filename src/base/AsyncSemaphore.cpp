#include "base/AsyncSemaphore.h"

#include <algorithm>

namespace base {

struct AsyncSemaphore::Waiter {
  TaskCompletionSource<> Completion;
  CancellationTokenRegistration Registration;
};

AsyncSemaphore::AsyncSemaphore(int initialCount) : count_(initialCount) {
  if (initialCount < 0) throw ArgumentOutOfRangeException("initialCount");
}

AsyncSemaphore::~AsyncSemaphore() {
  // Registrations are dropped outside the lock: dropping one waits for a callback that may need it.
  std::list<std::shared_ptr<Waiter>> waiters;
  {
    std::lock_guard lock(mutex_);
    waiters.swap(waiters_);
  }
  for (auto& waiter : waiters) waiter->Registration.Dispose();
}

int AsyncSemaphore::CurrentCount() const {
  std::lock_guard lock(mutex_);
  return count_;
}

Task<> AsyncSemaphore::WaitAsync(CancellationToken cancellation) {
  if (cancellation.IsCancellationRequested()) return FromCanceled(cancellation);
  auto waiter = std::make_shared<Waiter>();
  {
    std::lock_guard lock(mutex_);
    if (count_ > 0) {
      --count_;
      return CompletedTask();
    }
    waiters_.push_back(waiter);
  }
  if (cancellation.CanBeCanceled()) {
    std::weak_ptr<Waiter> weakWaiter = waiter;
    // Runs at once, on this thread, when the token was cancelled since the check above. The semaphore
    // outlives it: its destructor and Release drop the registrations of the waiters they remove.
    auto registration = cancellation.Register([this, weakWaiter, cancellation] {
      auto waiter = weakWaiter.lock();
      if (!waiter) return;
      {
        std::lock_guard lock(mutex_);
        auto found = std::find(waiters_.begin(), waiters_.end(), waiter);
        if (found == waiters_.end()) return;  // Release got there first: the slot is taken.
        waiters_.erase(found);
      }
      waiter->Completion.TrySetCanceled(cancellation);
    });
    std::lock_guard lock(mutex_);
    waiter->Registration = std::move(registration);
  }
  return waiter->Completion.GetTask();
}

void AsyncSemaphore::Release() {
  std::shared_ptr<Waiter> next;
  {
    std::lock_guard lock(mutex_);
    if (waiters_.empty()) {
      ++count_;
      return;
    }
    next = std::move(waiters_.front());
    waiters_.pop_front();
  }
  // The continuations of a completion source run on the pool, never inside Release.
  next->Completion.TrySetResult();
  CancellationTokenRegistration registration;
  {
    std::lock_guard lock(mutex_);
    registration = std::move(next->Registration);
  }
  registration.Dispose();
}

}  // namespace base
