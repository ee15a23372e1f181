#pragma once

#include <memory>
#include <string>
#include <utility>

#include "application/PendingWork.h"
#include "base/CancellationToken.h"
#include "base/Exceptions.h"
#include "base/SynchronizationContext.h"
#include "base/Task.h"

namespace application {

// Brings work that runs off the frame back to it: `land` runs on `frame` with the finished task, unless
// `turn` was cancelled first because a newer request took its place. The work's own continuations never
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

// The same for work no newer request takes the place of: `land` runs on `frame` once it has ended.
template <class T, class Land>
void LandOnFrame(std::shared_ptr<base::SynchronizationContext> frame, base::Task<T> work, Land land) {
  LandOnFrame(std::move(frame), std::make_shared<base::CancellationTokenSource>(), std::move(work),
              std::move(land));
}

namespace detail {
template <class T>
base::Task<> AwaitSettled(base::Task<T> work) {
  try {
    co_await std::move(work);
  } catch (const base::OperationCanceledException&) {
  }
}
}  // namespace detail

// The work as pending work tracks it: it ends when the work ends, a newer request's cancellation is no
// fault, and any other fault is passed on. Started without the frame's context, so it ends on the thread
// that ends the work and never waits for a frame (the screen walk waits for it).
template <class T>
base::Task<> Settled(base::Task<T> work) {
  base::SynchronizationContextScope free(nullptr);
  return detail::AwaitSettled(std::move(work));
}

// Where a read lands: the frame it comes back to (the asking element's, see tirsane::FrameOf) and the
// pending work that tracks it as `What`, so that the screen walk and the close wait for it. No pending
// work, no tracking.
struct Landing {
  std::shared_ptr<base::SynchronizationContext> Frame;
  PendingWork* Work = nullptr;
  std::string What;
};

// A read whose size is the user's, off the frame: `read(token)` runs on the pool, and
// `land(owner, finished)` (the owner's shared pointer) on the landing's frame once it has ended, unless a
// newer read took `owner`'s `slot` first (cancelling this one) or the owner has gone. `land` alone
// touches elements.
template <class T, class Owner, class Read, class Land>
void ReadThenLand(const std::shared_ptr<Owner>& owner,
                  std::shared_ptr<base::CancellationTokenSource> Owner::*slot, Landing landing, Read read,
                  Land land) {
  Owner& held = *owner;
  if (held.*slot) (held.*slot)->Cancel();
  auto turn = std::make_shared<base::CancellationTokenSource>();
  held.*slot = turn;
  base::Task<T> reading =
      base::Run([read = std::move(read), stop = turn->Token()] { return read(stop); }, turn->Token());
  std::weak_ptr<Owner> weak = owner;
  LandOnFrame(std::move(landing.Frame), turn, reading,
              [weak, turn, slot, land = std::move(land)](const base::Task<T>& landed) mutable {
                auto self = weak.lock();
                if (!self || (*self).*slot != turn) return;
                ((*self).*slot).reset();
                land(self, landed);
              });
  if (landing.Work) landing.Work->Track(Settled(reading), std::move(landing.What));
}

}  // namespace application
