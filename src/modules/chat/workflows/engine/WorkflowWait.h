#pragma once

#include <memory>

#include "base/CancellationToken.h"
#include "base/Task.h"

namespace modules::chat {

// Awaits `task`, or stops waiting with OperationCanceledException when `cancellation` fires first. The
// task itself goes on; only the wait ends.
template <class T>
base::Task<T> WaitOrCancelAsync(base::Task<T> task, base::CancellationToken cancellation) {
  auto done = std::make_shared<base::TaskCompletionSource<T>>();
  base::CancellationTokenRegistration registration;
  if (cancellation.CanBeCanceled())
    registration = cancellation.Register([done, cancellation] { done->TrySetCanceled(cancellation); });
  task.OnCompleted([done, task] {
    if (task.IsCanceled())
      done->TrySetCanceled();
    else if (task.IsFaulted())
      done->TrySetException(task.Exception());
    else if constexpr (std::is_void_v<T>)
      done->TrySetResult();
    else
      done->TrySetResult(task.Result());
  });
  base::Task<T> waiting = done->GetTask();
  if constexpr (std::is_void_v<T>) {
    co_await waiting;
  } else {
    T value = co_await waiting.Take();
    co_return value;
  }
}

}  // namespace modules::chat
