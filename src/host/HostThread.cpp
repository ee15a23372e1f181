/*
 * Implements the queue that HostThread::Run installs as the current context while start-up runs.
 * Post adds work, Drain runs it on the calling thread, and Complete lets Drain return once the
 * queue is empty. From then on Post forwards work instead of queuing it.
 */
#include "host/HostThread.h"

namespace host {

void HostThread::RefusePoolThread() {
  if (base::ThreadPool::IsThreadPoolThread())
    throw base::InvalidOperationException(
        "HostThread.Run was called on a thread-pool thread. The thread that runs a host's startup owns its "
        "frame "
        "dispatcher, and a pool thread can be handed a later continuation that then writes the tree inline. "
        "Call it "
        "from Program's main thread, or use HostThread.RunOnDedicatedThread from a test.");
}

void HostThread::HandOverTo(const std::shared_ptr<base::SynchronizationContext>& frame) {
  if (auto pump = std::dynamic_pointer_cast<PumpContext>(base::SynchronizationContext::Current()))
    pump->HandOver(frame);
}

void HostThread::PumpContext::HandOver(std::weak_ptr<base::SynchronizationContext> next) {
  std::lock_guard lock(mutex_);
  next_ = std::move(next);
}

void HostThread::PumpContext::Post(base::Action work) {
  std::shared_ptr<base::SynchronizationContext> next;
  {
    // The same mutex guards abandoned_ here and in Drain, so work is either queued in time for
    // Drain's last look or forwarded.
    std::lock_guard lock(mutex_);
    if (!abandoned_) {
      queue_.push_back(std::move(work));
      ready_.notify_one();
      return;
    }
    next = next_.lock();
  }
  // The start-up has finished and nobody drains this queue any more: the work must still run, on the
  // frame when the start-up made one.
  if (next)
    next->Post(std::move(work));
  else if (previous_)
    previous_->Post(std::move(work));
  else
    base::ThreadPool::QueueUserWorkItem(std::move(work));
}

void HostThread::PumpContext::Send(base::Action) {
  throw base::NotSupportedException("Send would block the only thread that could run it.");
}

void HostThread::PumpContext::Complete() {
  std::lock_guard lock(mutex_);
  completed_ = true;
  ready_.notify_all();
}

void HostThread::PumpContext::Drain() {
  for (;;) {
    base::Action work;
    {
      std::unique_lock lock(mutex_);
      ready_.wait(lock, [this] { return !queue_.empty() || completed_; });
      // Completion alone does not end the loop: with two items queued at Complete, both run, and
      // so does what they post meanwhile, before this holds.
      if (queue_.empty()) {
        abandoned_ = true;
        return;
      }
      work = std::move(queue_.front());
      queue_.pop_front();
    }
    // Run with the mutex released, since the work may itself call Post, which takes it.
    work();
  }
}

}  // namespace host
