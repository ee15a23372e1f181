#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>

#include "base/Exceptions.h"
#include "base/SynchronizationContext.h"
#include "base/Task.h"

namespace modules::chat {

// Runs an asynchronous function to completion on the calling thread: every continuation it posts to
// the thread's context runs here, so whatever it builds belongs to the thread that later renders it.
// What is posted once the function has finished (a load it started that answers late) goes on to the
// frame, so the awaiting work still resumes, on the thread that renders.
class SingleThreadedPump {
 public:
  // Queues posted work until the function's task has finished; later posts go to `after` (or, without
  // one, to the thread pool: never dropped).
  class PumpContext final : public base::SynchronizationContext {
   public:
    explicit PumpContext(std::shared_ptr<base::SynchronizationContext> after) : after_(std::move(after)) {}

    void Post(base::Action work) override;
    // Always refused: it would block the only thread that could run the work.
    void Send(base::Action work) override;
    // No more work is accepted; Drain returns once the queue is empty.
    void CompleteAdding();
    // Runs queued work in order on the calling thread until completed and empty. An error of a work
    // item leaves at once; the rest is not run.
    void Drain();

   private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<base::Action> queue_;
    bool completed_ = false;
    std::shared_ptr<base::SynchronizationContext> after_;
  };

  // `frame` is where late continuations go: the frame's dispatcher; null for the caller's context.
  template <class T>
  static T Run(const std::function<base::Task<T>()>& function,
               std::shared_ptr<base::SynchronizationContext> frame = nullptr);
};

template <class T>
T SingleThreadedPump::Run(const std::function<base::Task<T>()>& function,
                          std::shared_ptr<base::SynchronizationContext> frame) {
  if (!function) throw base::ArgumentNullException("function");
  auto pump =
      std::make_shared<PumpContext>(frame ? std::move(frame) : base::SynchronizationContext::Current());
  base::SynchronizationContextScope scope(pump);
  base::Task<T> task = function();
  task.OnCompleted([pump] { pump->CompleteAdding(); });
  pump->Drain();
  if constexpr (std::is_void_v<T>)
    task.GetResult();
  else
    return task.Result();
}

}  // namespace modules::chat
