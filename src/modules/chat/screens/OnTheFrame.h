#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "application/PendingWork.h"
#include "base/CancellationToken.h"
#include "base/Exceptions.h"
#include "base/SynchronizationContext.h"
#include "base/Task.h"

namespace tirsane {
class UiElement;
}

namespace modules::chat {

// The frame an element's request answers on: the dispatcher of the element's scene, else `otherwise` (the
// module's frame dispatcher, for an element not shown yet), else the context the request came in on; null
// when there is none of them. The scene's and the module's come first: a context current during the
// start-up hands late work to the pool once the start-up is over, where no element may be changed.
std::shared_ptr<base::SynchronizationContext> FrameOf(
    const tirsane::UiElement& asker, std::shared_ptr<base::SynchronizationContext> otherwise = nullptr);

// Brings a read that runs off the frame back to it: `land` runs on `frame` with the finished task, unless
// `turn` was cancelled first because a newer request took its place. The read's own continuations never
// touch an element; only `land` does, on the frame thread.
template <class T, class Land>
void LandOnFrame(std::shared_ptr<base::SynchronizationContext> frame,
                 std::shared_ptr<base::CancellationTokenSource> turn, base::Task<T> work, Land land) {
  if (!frame) return;
  work.OnCompleted([frame, turn, work, land = std::move(land)]() mutable {
    frame->Post([turn, work, land = std::move(land)]() mutable {
      if (!turn->IsCancellationRequested()) land(work);
    });
  });
}

// "<lead>: <why>" for a read that failed, or "<lead>." when the fault gives no reason.
std::string ReadFailureSentence(const std::string& lead, const std::exception_ptr& error);

namespace detail {
template <class T>
base::Task<> AwaitSettled(base::Task<T> work) {
  try {
    co_await std::move(work);
  } catch (const base::OperationCanceledException&) {
  }
}
}  // namespace detail

// The read as the module's pending work tracks it: it ends when the read ends, a newer request's
// cancellation is no fault, and any other fault is passed on. Started without the frame's context, so
// it ends on the thread that ends the read and never waits for a frame (the screen walk waits for it).
template <class T>
base::Task<> Settled(base::Task<T> work) {
  base::SynchronizationContextScope free(nullptr);
  return detail::AwaitSettled(std::move(work));
}

// A read whose size is the user's, off the frame: `read(token)` runs on the pool, and
// `land(owner, finished)` (the owner's shared pointer) on `frame` once it has ended, unless a newer read took
// `owner`'s `slot` first (cancelling this one) or the owner has gone. The module's pending work, when there
// is one, tracks the read as `what`, so the screen walk waits for it; `land` alone touches elements.
template <class T, class Owner, class Read, class Land>
void ReadThenLand(const std::shared_ptr<Owner>& owner,
                  std::shared_ptr<base::CancellationTokenSource> Owner::*slot,
                  std::shared_ptr<base::SynchronizationContext> frame, Read read, Land land,
                  application::PendingWork* work, const char* what) {
  Owner& held = *owner;
  if (held.*slot) (held.*slot)->Cancel();
  auto turn = std::make_shared<base::CancellationTokenSource>();
  held.*slot = turn;
  base::Task<T> reading =
      base::Run([read = std::move(read), stop = turn->Token()] { return read(stop); }, turn->Token());
  std::weak_ptr<Owner> weak = owner;
  LandOnFrame(std::move(frame), turn, reading,
              [weak, turn, slot, land = std::move(land)](const base::Task<T>& landed) mutable {
                auto self = weak.lock();
                if (!self || (*self).*slot != turn) return;
                ((*self).*slot).reset();
                land(self, landed);
              });
  if (work) work->Track(Settled(reading), what);
}

}  // namespace modules::chat
