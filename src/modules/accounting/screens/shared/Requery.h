#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

#include "base/Task.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::accounting {

// The one way an accounting list reads again: await the port's read, return to the frame thread, and
// show the answer only when no later read of the same list started meanwhile. Overlapping reads can
// finish in any order; without the ticket an older search's rows would land under a newer search text.
class Requery {
 public:
  // `read` starts the port call (the caller has already stopped where a port or a value is missing);
  // `show` takes what it answered, on the dispatcher's thread.
  template <class Read, class Show>
  base::Task<> RunAsync(Read read, std::shared_ptr<tirsane::FrameDispatcher> dispatcher, Show show) {
    const std::uint64_t ticket = ++latest_;
    auto reading = read();
    auto rows = co_await std::move(reading);
    if (dispatcher && !dispatcher->IsOwnerThread()) co_await tirsane::FrameSwitchAwaitable(dispatcher);
    if (ticket != latest_.load()) co_return;
    show(std::move(rows));
  }

 private:
  std::atomic<std::uint64_t> latest_ = 0;
};

// Continues on the dispatcher's thread when there is one and this is not it; otherwise at once.
inline tirsane::FrameSwitchAwaitable OnFrame(const std::shared_ptr<tirsane::FrameDispatcher>& dispatcher) {
  return tirsane::FrameSwitchAwaitable(dispatcher);
}

}  // namespace modules::accounting
