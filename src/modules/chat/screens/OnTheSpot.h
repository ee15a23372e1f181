#pragma once

#include <type_traits>
#include <utility>

#include "base/SynchronizationContext.h"
#include "base/Task.h"

namespace modules::chat {

// Waits on this thread for a task the store answers: the task is started without the thread's context,
// so none of its continuations queues behind the very frame that waits for it.
template <class Start>
auto OnTheSpot(Start&& start) {
  base::SynchronizationContextScope free(nullptr);
  auto task = std::forward<Start>(start)();
  if constexpr (std::is_same_v<decltype(task), base::Task<void>>)
    task.GetResult();
  else
    return task.Result();
}

}  // namespace modules::chat
