#pragma once

#include <coroutine>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "base/FrameThreadReads.h"
#include "base/SynchronizationContext.h"

namespace tirsane {

// The render thread's synchronisation context. Work posted from any thread waits in a queue and runs
// at the start of the next frame, when the scene drains it before updating, laying out and drawing.
class FrameDispatcher : public base::SynchronizationContext {
 public:
  using ErrorHandler = std::function<void(std::exception_ptr)>;

  // Binds the dispatcher to the calling thread.
  FrameDispatcher();

  // Queues `work` for the next drain; never runs it inline, even on the owner thread.
  void Post(base::Action work) override;
  // Runs `work` now on the owner thread; from any other thread, queues it and blocks until a drain
  // has run it, then rethrows on this thread whatever it threw.
  void Send(base::Action work) override;

  // Runs what was queued when the drain began, in order, with this dispatcher as the thread's context
  // (when it is held by a shared_ptr); work posted meanwhile waits for the next drain. Exceptions go to
  // `onError` (or are dropped) and never stop the drain. Owner thread only.
  int Drain(const ErrorHandler& onError);

  std::thread::id OwnerThread() const { return owner_; }
  bool IsOwnerThread() const { return std::this_thread::get_id() == owner_; }

 private:
  std::thread::id owner_;
  std::mutex mutex_;
  std::deque<base::Action> queue_;
};

// Makes the dispatcher the calling thread's context for a scope when the thread owns it, so that work
// started there (a press, a key, a frame's handlers, a timer) comes back to the frame when it awaits;
// elsewhere, or without a dispatcher, it changes nothing.
class FrameContextScope {
 public:
  explicit FrameContextScope(const std::shared_ptr<FrameDispatcher>& dispatcher);
  ~FrameContextScope();
  FrameContextScope(const FrameContextScope&) = delete;
  FrameContextScope& operator=(const FrameContextScope&) = delete;

 private:
  bool installed_ = false;
  std::shared_ptr<base::SynchronizationContext> previous_;
  // Only on the dispatcher's own thread: the reads it may not do.
  std::optional<base::FrameThreadReads::Scope> onFrame_;
};

// Awaited from asynchronous code to continue on the frame thread: at once when already there (or when
// there is no dispatcher), otherwise at the start of the next frame.
class FrameSwitchAwaitable {
 public:
  explicit FrameSwitchAwaitable(std::shared_ptr<FrameDispatcher> dispatcher)
      : dispatcher_(std::move(dispatcher)) {}

  bool IsCompleted() const { return !dispatcher_ || dispatcher_->IsOwnerThread(); }
  // Posts `continuation` to the dispatcher, or runs it inline when there is none.
  void OnCompleted(base::Action continuation) const;

  bool await_ready() const { return IsCompleted(); }
  void await_suspend(std::coroutine_handle<> handle) const {
    OnCompleted([handle] { handle.resume(); });
  }
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<FrameDispatcher> dispatcher_;
};

}  // namespace tirsane
