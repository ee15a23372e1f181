#pragma once

#include <atomic>
#include <cstdint>

namespace markup {

// A list's loads overlap (the module's load, a reload after a delete, one after an editor closed) and
// the install may answer them in any order. Each load takes a ticket when it starts and shows its
// answer only while no later load has started, so an older answer never lands over a newer one. A load
// starts on the frame thread, but without a frame dispatcher its answer is checked on whichever thread
// the port completed on, so the ticket counter is atomic.
class LatestLoad {
 public:
  std::uint64_t Start() { return ++latest_; }
  bool IsLatest(std::uint64_t ticket) const { return ticket == latest_.load(); }

 private:
  std::atomic<std::uint64_t> latest_ = 0;
};

}  // namespace markup
