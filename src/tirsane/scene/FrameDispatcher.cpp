/*
 * Carries work from other threads to the thread that created the dispatcher. Post queues it and
 * requests a frame, Send also waits for its result, and Drain runs the queue on the owner thread.
 * FrameContextScope makes the dispatcher current while that work runs, and FrameSwitchAwaitable
 * resumes coroutines through Post.
 */
#include "tirsane/scene/FrameDispatcher.h"

#include <condition_variable>

#include "base/Exceptions.h"
#include "tirsane/animation/FrameRequests.h"

namespace tirsane {

FrameDispatcher::FrameDispatcher() : owner_(std::this_thread::get_id()) {}

void FrameDispatcher::Post(base::Action work) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
  }
  // The drain runs at the start of a frame: a sleeping window loop wakes for it.
  FrameRequests::Next();
}

void FrameDispatcher::Send(base::Action work) {
  // Waiting here on the owner thread would block the very thread that has to drain the queue.
  if (IsOwnerThread()) {
    work();
    return;
  }
  struct Signal {
    std::mutex mutex;
    std::condition_variable done;
    bool set = false;
    std::exception_ptr error;
  };
  // Shared by the waiter and the queued lambda, so the mutex outlives whichever of them finishes
  // first.
  auto signal = std::make_shared<Signal>();
  Post([signal, work = std::move(work)] {
    std::exception_ptr error;
    try {
      work();
    } catch (...) {
      error = std::current_exception();
    }
    std::lock_guard lock(signal->mutex);
    signal->error = error;
    signal->set = true;
    signal->done.notify_all();
  });
  std::unique_lock lock(signal->mutex);
  // The predicate covers spurious wake-ups and work that finished before the wait began.
  signal->done.wait(lock, [&] { return signal->set; });
  if (signal->error) std::rethrow_exception(signal->error);
}

int FrameDispatcher::Drain(const ErrorHandler& onError) {
  // What the drain runs is frame work wherever the drain is called from (a scene's frame, a test's
  // settle, the walk): what it starts and awaits comes back here.
  FrameContextScope frame(std::static_pointer_cast<FrameDispatcher>(weak_from_this().lock()));
  size_t count;
  {
    std::lock_guard lock(mutex_);
    // Fixing the count up front lets the drain end even when an item posts itself again.
    count = queue_.size();
  }
  int taken = 0;
  while (static_cast<size_t>(taken) < count) {
    base::Action work;
    {
      std::lock_guard lock(mutex_);
      // A nested drain started by an item may have emptied the queue already.
      if (queue_.empty()) break;
      work = std::move(queue_.front());
      queue_.pop_front();
    }
    ++taken;
    try {
      // Runs with the mutex released, because the work may call Post, which locks it.
      work();
    } catch (...) {
      if (onError) onError(std::current_exception());
    }
  }
  return taken;
}

FrameContextScope::FrameContextScope(const std::shared_ptr<FrameDispatcher>& dispatcher) {
  if (!dispatcher || !dispatcher->IsOwnerThread()) return;
  onFrame_.emplace();
  previous_ = base::SynchronizationContext::Current();
  // Already current, as in a nested scope: installed_ stays false, so the destructor leaves the
  // context alone.
  if (previous_ == dispatcher) return;
  base::SynchronizationContext::SetSynchronizationContext(dispatcher);
  installed_ = true;
}

FrameContextScope::~FrameContextScope() {
  if (installed_) base::SynchronizationContext::SetSynchronizationContext(std::move(previous_));
}

void FrameSwitchAwaitable::OnCompleted(base::Action continuation) const {
  if (!continuation) throw base::ArgumentNullException("continuation");
  if (!dispatcher_)
    continuation();
  else
    dispatcher_->Post(std::move(continuation));
}

}  // namespace tirsane
