#pragma once

#include <list>
#include <memory>
#include <mutex>

#include "base/CancellationToken.h"
#include "base/Task.h"

namespace base {

// A counting semaphore whose wait is a task: waiting for a slot blocks no thread and can be cancelled.
// Waiters are served first come, first served. Safe from any thread.
class AsyncSemaphore {
 public:
  // Throws ArgumentOutOfRangeException for a negative count.
  explicit AsyncSemaphore(int initialCount);
  ~AsyncSemaphore();
  AsyncSemaphore(const AsyncSemaphore&) = delete;
  AsyncSemaphore& operator=(const AsyncSemaphore&) = delete;

  int CurrentCount() const;
  // Completes when a slot is taken; cancelled (without taking one) when `cancellation` fires first.
  Task<> WaitAsync(CancellationToken cancellation = {});
  // Gives a slot back, to the longest waiter when there is one.
  void Release();

 private:
  struct Waiter;

  mutable std::mutex mutex_;
  int count_;
  std::list<std::shared_ptr<Waiter>> waiters_;
};

}  // namespace base
