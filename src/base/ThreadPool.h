#pragma once

#include <chrono>
#include <functional>

namespace base {

using Action = std::function<void()>;

// The process's shared worker threads, started as work comes, and one timer thread for delays.
class ThreadPool {
 public:
  // Runs `work` on a worker thread. An exception escaping `work` ends the process, as it would
  // anywhere else: callers catch what they can handle.
  static void QueueUserWorkItem(Action work);
  // Runs `work` on a worker thread once `delay` has passed.
  static void Schedule(std::chrono::steady_clock::duration delay, Action work);
  // True on the pool's own worker threads (and its timer thread).
  static bool IsThreadPoolThread();
  // The worker threads running now, busy or idle.
  static int ThreadCount();
  // The workers started as soon as work finds none idle: four per processor this process may run on.
  // Beyond them, a worker is added only when queued work has waited a while with no worker taking any
  // (blocked, or busy for long), and such a worker ends after a few idle seconds.
  static int StartNowLimit();
  // The most workers running at once. Workers blocked on a task (Blocking) do not count, however many
  // block: what they wait for, queued behind them, still runs.
  static int MaxThreadCount();
  // The processors this process may run on (its affinity mask), at least 1.
  static int ProcessorCount();
  // Runs work(0) … work(count - 1) side by side on the pool's idle workers and this thread, and returns
  // once all have run. This thread waits only for pieces already under way, so a caller on a pool thread
  // cannot starve, and a worker that comes late finds nothing left. The first exception thrown by a
  // piece is rethrown here once every piece has finished.
  static void RunSideBySide(int count, const std::function<void(int)>& work);
  // For the process's way out, from a thread outside the pool: lets the workers finish what is queued
  // and running, waiting `limit` at most, then lets them take nothing more (work queued afterwards,
  // timers due later among it, never runs). True when no work was running any more; false when some
  // still was, which the exit's handlers would tear down what it uses under. Once called, for good.
  static bool Quiesce(std::chrono::steady_clock::duration limit);

  // Held by a thread for as long as it blocks on a task (a task's blocking wait takes one). On a worker,
  // the pool starts another at once when work is waiting for one, and does not count the blocked one
  // towards its ceiling; on any other thread it does nothing.
  class Blocking {
   public:
    Blocking();
    ~Blocking();
    Blocking(const Blocking&) = delete;
    Blocking& operator=(const Blocking&) = delete;

   private:
    bool worker_;
  };
};

}  // namespace base
