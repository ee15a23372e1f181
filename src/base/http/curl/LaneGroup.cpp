#include "base/http/curl/LaneGroup.h"

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <mutex>

#include "base/ThreadPool.h"
#include "base/http/curl/Lane.h"

namespace base::http::curl {

LaneGroup::LaneGroup(const CurlHttpHandler::Options& options, int count) {
  epoll = epoll_create1(EPOLL_CLOEXEC);
  wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (epoll < 0 || wake < 0) {
    for (int fd : {epoll, wake})
      if (fd >= 0) ::close(fd);
    throw HttpRequestException("The network library could not be started.");
  }
  epoll_event event{};
  event.events = EPOLLIN;
  event.data.ptr = nullptr;
  epoll_ctl(epoll, EPOLL_CTL_ADD, wake, &event);
  try {
    for (int i = 0; i < count; ++i) {
      lanes.push_back(std::make_shared<Lane>(options, *this));
      event.data.ptr = lanes.back().get();
      epoll_ctl(epoll, EPOLL_CTL_ADD, lanes.back()->epoll, &event);
    }
  } catch (...) {
    ::close(epoll);
    ::close(wake);
    throw;
  }
}

LaneGroup::~LaneGroup() {
  ::close(epoll);
  ::close(wake);
}

bool LaneGroup::Busy(std::size_t besides) const {
  std::size_t load = 0;
  for (const auto& lane : lanes) load += static_cast<std::size_t>(lane->load.load());
  return load > besides;
}

void LaneGroup::StartWaiting(std::uint64_t token) {
  ThreadPool::QueueUserWorkItem([self = shared_from_this(), token] { self->Wait(token); });
}

// Sets the watchdog for the continuations the waiting thread runs now, unless it is set or nothing else
// is in flight (`besides`: the transfers those continuations belong to).
void LaneGroup::Watch(std::size_t besides) {
  std::lock_guard lock(mutex);
  if (watching || !Busy(besides)) return;
  watching = true;
  ThreadPool::Schedule(kPatience, [self = shared_from_this(), seen = settled] { self->Look(seen); });
}

void LaneGroup::Look(std::uint64_t seen) {
  std::unique_lock lock(mutex);
  watching = false;
  if (stopping.load() || !settling.load() || !Busy(0)) return;
  if (settled != seen) {
    lock.unlock();
    Watch(0);
    return;
  }
  // Still in the same continuations: the answers of the others must not wait for them.
  settling = false;
  StartWaiting(++role);
}

// Runs on a pool thread while it holds the waiting role (`token` is `role`).
void LaneGroup::Wait(std::uint64_t token) {
  std::vector<std::unique_ptr<Transfer>> done;
  epoll_event ready[kLanes + 1];
  for (;;) {
    if (stopping.load() || role.load() != token) return;
    int count = epoll_wait(epoll, ready, kLanes + 1, kLingerMs);
    if (stopping.load()) return;
    if (count == 0 && Leave(token)) return;
    for (int i = 0; i < count; ++i) {
      if (auto* lane = static_cast<Lane*>(ready[i].data.ptr)) {
        lane->Serve(done);
      } else {
        std::uint64_t value;
        [[maybe_unused]] auto read = ::read(wake, &value, sizeof value);
      }
    }
    if (done.empty()) continue;
    {
      std::lock_guard lock(mutex);
      settling = true;
      ++settled;
    }
    Watch(done.size());
    Lane::Settle(done, true);
    std::lock_guard lock(mutex);
    // The watchdog gave the waiting to another thread meanwhile.
    if (role.load() != token) return;
    settling = false;
  }
}

// After a quiet while, gives the waiting up unless a transfer is in flight on one of the lanes. Every
// lane's lock is held meanwhile, so no lane admits a transfer counting on this thread.
bool LaneGroup::Leave(std::uint64_t token) {
  bool left = true;
  for (auto& lane : lanes) lane->mutex.lock();
  if (role.load() == token) {
    for (auto& lane : lanes) left = left && lane->running.empty();
    if (left) waiting = false;
  }
  for (auto& lane : lanes) lane->mutex.unlock();
  // What was queued while the locks were held is sent now, by a lane that sees nobody waiting.
  for (auto& lane : lanes) lane->Send();
  return left;
}

void LaneGroup::Stop() {
  for (auto& lane : lanes) lane->Stop();
  stopping = true;
  std::uint64_t one = 1;
  [[maybe_unused]] auto written = ::write(wake, &one, sizeof one);
}

}  // namespace base::http::curl
