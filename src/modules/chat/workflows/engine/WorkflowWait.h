#pragma once

#include <exception>
#include <memory>
#include <type_traits>

#include "base/CancellationToken.h"
#include "base/Exceptions.h"
#include "base/Task.h"
#include "base/ThreadPool.h"

namespace modules::chat {

namespace workflow_wait {

template <class T>
void CompleteFrom(base::detail::TaskState<T>& done, const base::Task<T>& task) {
  if (task.IsCanceled())
    done.TryComplete(base::TaskStatus::Canceled, task.State()->Error());
  else if (task.IsFaulted())
    done.TryComplete(base::TaskStatus::Faulted, task.Exception());
  else if constexpr (std::is_void_v<T>)
    done.TrySetResult({});
  else
    done.TrySetResult(task.Result());
}

template <class T>
base::Task<T> WaitAsync(base::Task<T> task, base::CancellationToken cancellation) {
  // The wait ends where the task completes, as an await of it would; a cancellation ends it on the
  // pool, so that whoever cancels does not go on to run the waiting code.
  auto done = std::make_shared<base::detail::TaskState<T>>();
  base::CancellationTokenRegistration registration;
  if (cancellation.CanBeCanceled())
    registration = cancellation.Register([done, cancellation] {
      base::ThreadPool::QueueUserWorkItem([done, cancellation] {
        done->TryComplete(base::TaskStatus::Canceled, std::make_exception_ptr(base::TaskCanceledException(
                                                          "A task was canceled.", cancellation)));
      });
    });
  // Held weakly: a task that never completes keeps its continuations, and a continuation holding the
  // task would keep both alive for good.
  task.OnCompleted([done, weak = std::weak_ptr<base::detail::TaskStateBase>(task.State())] {
    std::shared_ptr<base::detail::TaskStateBase> state = weak.lock();
    if (!state) return;
    if constexpr (std::is_void_v<T>)
      CompleteFrom(*done, base::Task<T>(state));
    else
      CompleteFrom(*done, base::Task<T>(std::static_pointer_cast<base::detail::TaskState<T>>(state)));
  });
  base::Task<T> waiting(done);
  if constexpr (std::is_void_v<T>) {
    co_await waiting;
  } else {
    T value = co_await waiting.Take();
    co_return value;
  }
}

}  // namespace workflow_wait

// Awaits `task`, or stops waiting with OperationCanceledException when `cancellation` fires first. The
// task itself goes on; only the wait ends. A task that has completed is handed back as it is: most
// waits of a run find their answer there already, and each wait that suspends costs a hand-over.
template <class T>
base::Task<T> WaitOrCancelAsync(base::Task<T> task, base::CancellationToken cancellation) {
  if (task.IsCompleted()) return task;
  return workflow_wait::WaitAsync(std::move(task), std::move(cancellation));
}

}  // namespace modules::chat
