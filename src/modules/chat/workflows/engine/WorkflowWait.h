#pragma once

#include <memory>
#include <type_traits>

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
  // Held weakly: a task that never completes keeps its continuations, and a continuation holding the
  // task would keep both alive for good.
  task.OnCompleted([done, weak = std::weak_ptr<base::detail::TaskStateBase>(task.State())] {
    std::shared_ptr<base::detail::TaskStateBase> state = weak.lock();
    if (!state) return;
    base::Task<T> task;
    if constexpr (std::is_void_v<T>)
      task = base::Task<T>(state);
    else
      task = base::Task<T>(std::static_pointer_cast<base::detail::TaskState<T>>(state));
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
