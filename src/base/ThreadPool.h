#pragma once

#include <chrono>
#include <functional>

namespace base {

using Action = std::function<void()>;

// The process's shared worker threads, started on first use, and one timer thread for delays.
class ThreadPool {
 public:
  // Runs `work` on a worker thread. An exception escaping `work` ends the process, as it would
  // anywhere else: callers catch what they can handle.
  static void QueueUserWorkItem(Action work);
  // Runs `work` on a worker thread once `delay` has passed.
  static void Schedule(std::chrono::steady_clock::duration delay, Action work);
  // True on the pool's own worker threads (and its timer thread).
  static bool IsThreadPoolThread();
  static int ThreadCount();
};

}  // namespace base
