#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "base/Exceptions.h"
#include "base/SynchronizationContext.h"
#include "base/Task.h"

namespace host {

// Runs the application's asynchronous start-up to completion on the calling thread (the process's
// main thread), so that every continuation of the start-up, and everything it builds, belongs to the
// thread that later opens the window and renders.
class HostThread {
 public:
  // A context that queues posted work and runs it on the thread that drains it.
  class PumpContext : public base::SynchronizationContext {
   public:
    explicit PumpContext(std::shared_ptr<base::SynchronizationContext> previous)
        : previous_(std::move(previous)) {}

    // Queues the work; once the pump has completed, hands it to the previous context, or the pool.
    void Post(base::Action work) override;
    // Always refused: it would block the only thread that could run the work.
    void Send(base::Action work) override;
    // What is posted once the pump has completed goes to `next` (the frame's dispatcher, which the
    // start-up made on this thread) while it lives.
    void HandOver(std::weak_ptr<base::SynchronizationContext> next);
    // No more work will be drained once the queue is empty.
    void Complete();
    // Runs queued work in order on the calling thread until completed and empty.
    void Drain();

   private:
    std::shared_ptr<base::SynchronizationContext> previous_;
    std::weak_ptr<base::SynchronizationContext> next_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<base::Action> queue_;
    bool completed_ = false;
    bool abandoned_ = false;
  };

  // Called where the start-up makes the frame's dispatcher: once the start-up on this thread has
  // finished, its late continuations (a module's first load, a request begun while composing) run on
  // the frame rather than on the pool. Does nothing outside Run.
  static void HandOverTo(const std::shared_ptr<base::SynchronizationContext>& frame);

  template <class T>
  static T Run(const std::function<base::Task<T>()>& startup);

  // Runs `startup` through Run on a new thread of its own and returns its result; for callers, such as
  // tests, that have no suitable thread.
  template <class T>
  static T RunOnDedicatedThread(const std::function<base::Task<T>()>& startup);

 private:
  static void RefusePoolThread();
};

template <class T>
T HostThread::Run(const std::function<base::Task<T>()>& startup) {
  if (!startup) throw base::ArgumentNullException("startup");
  RefusePoolThread();
  auto previous = base::SynchronizationContext::Current();
  auto pump = std::make_shared<PumpContext>(previous);
  base::SynchronizationContextScope scope(pump);
  base::Task<T> task;
  try {
    task = startup();
  } catch (...) {
    pump->Complete();
    throw;
  }
  task.OnCompleted([pump] { pump->Complete(); });
  pump->Drain();
  if constexpr (std::is_void_v<T>)
    task.GetResult();
  else
    return task.Result();
}

template <class T>
T HostThread::RunOnDedicatedThread(const std::function<base::Task<T>()>& startup) {
  if (!startup) throw base::ArgumentNullException("startup");
  std::exception_ptr error;
  std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
  std::thread thread([&] {
    try {
      if constexpr (std::is_void_v<T>) {
        Run<T>(startup);
        result.emplace(true);
      } else {
        result.emplace(Run<T>(startup));
      }
    } catch (...) {
      error = std::current_exception();
    }
  });
  thread.join();
  if (error) std::rethrow_exception(error);
  if constexpr (!std::is_void_v<T>) return std::move(*result);
}

}  // namespace host
