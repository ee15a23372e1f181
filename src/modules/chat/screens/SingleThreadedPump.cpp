/*
 * Hands posted work to the one thread that drains the queue, and sends it elsewhere once the queue
 * is closed.
 */
#include "modules/chat/screens/SingleThreadedPump.h"

#include <utility>

#include "base/ThreadPool.h"

namespace modules::chat {

void SingleThreadedPump::PumpContext::Post(base::Action work) {
  {
    std::lock_guard lock(mutex_);
    // Tested under the same lock that CompleteAdding takes, so work is either queued before the
    // close or forwarded, never left behind.
    if (!completed_) {
      queue_.push_back(std::move(work));
      ready_.notify_one();
      return;
    }
  }
  // After the function finished nobody drains this queue: the late continuation runs where the frame
  // runs its work.
  if (after_)
    after_->Post(std::move(work));
  else
    base::ThreadPool::QueueUserWorkItem(std::move(work));
}

void SingleThreadedPump::PumpContext::Send(base::Action) {
  throw base::NotSupportedException("Send would block the only thread that could run it.");
}

void SingleThreadedPump::PumpContext::CompleteAdding() {
  std::lock_guard lock(mutex_);
  completed_ = true;
  ready_.notify_all();
}

void SingleThreadedPump::PumpContext::Drain() {
  for (;;) {
    base::Action work;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [this] { return !queue_.empty() || completed_; });
      // Looks at the queue, not at completed_, so work queued before the close still runs.
      if (queue_.empty()) return;
      work = std::move(queue_.front());
      queue_.pop_front();
    }
    // Runs outside the lock, because the work may itself call Post, which takes the mutex.
    work();
  }
}

}  // namespace modules::chat
