#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/http/CurlHttpHandler.h"
#include "base/http/curl/AdaptiveMutex.h"

namespace base::http::curl {

struct Lane;

// A few lanes share one waiting thread, which waits on their epoll sets through one of its own. So lanes
// can be many, each with its own lock, and callers on many threads seldom meet on one, while the pool
// threads they borrow to wait stay few (one per group).
struct LaneGroup : std::enable_shared_from_this<LaneGroup> {
  // Lanes in one group.
  static constexpr int kLanes = 4;
  // How long a waiting thread stays when nothing is in flight before it goes back to the pool.
  static constexpr int kLingerMs = 1000;
  // How long the waiting thread may run continuations while other transfers are in flight before
  // another thread takes over the waiting.
  static constexpr auto kPatience = std::chrono::milliseconds(2);

  std::vector<std::shared_ptr<Lane>> lanes;
  // Readable when a lane's own epoll set is; a lane's entry points to the lane, the wake-up's to nothing.
  int epoll = -1;
  // Written to make the waiting thread look at `stopping`.
  int wake = -1;
  std::atomic<bool> stopping = false;
  // A pool thread is waiting on the lanes, or has been asked to; `role` names the one that may. Turned
  // on by a lane that admits a transfer under its own lock, turned off only under every lane's lock
  // (Leave), so a lane that sees it on under its lock can count on the waiting thread.
  std::atomic<bool> waiting = false;
  std::atomic<std::uint64_t> role = 0;
  // Guards the watchdog: the waiting thread is running continuations, the `settled`-th time; the watchdog
  // is set. `settling` is read without it, under a lane's lock.
  AdaptiveMutex mutex;
  std::atomic<bool> settling = false;
  std::uint64_t settled = 0;
  bool watching = false;

  LaneGroup(const CurlHttpHandler::Options& options, int count);
  ~LaneGroup();
  LaneGroup(const LaneGroup&) = delete;
  LaneGroup& operator=(const LaneGroup&) = delete;

  // Transfers started on the group's lanes and not finished, beyond `besides`.
  bool Busy(std::size_t besides) const;
  void StartWaiting(std::uint64_t token);
  void Watch(std::size_t besides);
  void Look(std::uint64_t seen);
  void Wait(std::uint64_t token);
  bool Leave(std::uint64_t token);
  void Stop();
};

}  // namespace base::http::curl
