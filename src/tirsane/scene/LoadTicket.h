#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

#include "base/Task.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace tirsane {

// A view's loads overlap (its first load, a reload after an edit, a new search text) and the install
// may answer them in any order. Each load takes a ticket when it starts and shows its answer only while
// its ticket is still the latest, so an older answer never lands over a newer one. A load starts on the
// frame thread, but without a frame dispatcher its answer is checked on whichever thread the port
// completed on, so the counter is atomic.
class LoadTicket {
 public:
  using Ticket = std::uint64_t;

  Ticket Take() { return ++latest_; }
  bool IsLatest(Ticket ticket) const { return ticket == latest_.load(); }

  // The whole round in one call: takes a ticket, awaits what `read` starts, returns to the
  // dispatcher's thread (when there is one and this is not it) and hands the answer to `show` only
  // while the ticket is the latest.
  template <class Read, class Show>
  base::Task<> RunAsync(Read read, std::shared_ptr<FrameDispatcher> dispatcher, Show show) {
    const Ticket ticket = Take();
    auto reading = read();
    auto answer = co_await std::move(reading);
    if (dispatcher && !dispatcher->IsOwnerThread()) co_await FrameSwitchAwaitable(dispatcher);
    if (!IsLatest(ticket)) co_return;
    show(std::move(answer));
  }

 private:
  std::atomic<Ticket> latest_ = 0;
};

}  // namespace tirsane
