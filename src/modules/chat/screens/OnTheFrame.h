#pragma once

#include <memory>
#include <utility>

#include "base/CancellationToken.h"
#include "base/SynchronizationContext.h"
#include "base/Task.h"

namespace tirsane {
class UiElement;
}

namespace modules::chat {

// The frame an element's request answers on: the context the request came in on, else the dispatcher of
// the element's scene; null when there is neither (an element not yet shown, outside any frame).
std::shared_ptr<base::SynchronizationContext> FrameOf(const tirsane::UiElement& asker);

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

}  // namespace modules::chat
