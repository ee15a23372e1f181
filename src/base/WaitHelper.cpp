#include "base/WaitHelper.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <utility>

#include "base/TaskState.h"

namespace base {
namespace {

struct Offered {
  std::weak_ptr<WaitHelper> helper;
  std::uint64_t token = 0;
  std::weak_ptr<detail::TaskStateBase> work;
  bool several = false;
};

thread_local Offered tOffered;
// Shared: a raise may come after the wait (or the thread) that armed it is gone.
thread_local std::shared_ptr<WaitHelper::Signal> tSignal;

bool WorkPending(const std::weak_ptr<detail::TaskStateBase>& work) {
  auto state = work.lock();
  return state && !state->IsCompleted();
}

}  // namespace

WaitHelper::Signal::Signal() : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

WaitHelper::Signal::~Signal() {
  if (fd_ >= 0) ::close(fd_);
}

std::uint64_t WaitHelper::Signal::Arm() {
  raised_.store(false);
  poked_.store(false);
  Drain();
  return ++wait_;
}

void WaitHelper::Signal::Raise(std::uint64_t wait) {
  if (wait != wait_.load()) return;
  raised_.store(true);
  Wake();
}

void WaitHelper::Signal::Poke() {
  poked_.store(true);
  Wake();
}

void WaitHelper::Signal::Wake() {
  // Either the sleeper sees the flag before it sleeps, or this sees it sleeping.
  if (!sleeping_.load()) return;
  std::uint64_t one = 1;
  [[maybe_unused]] auto written = ::write(fd_, &one, sizeof one);
  written_.store(true);
}

short WaitHelper::Signal::Poll(int fd, short events) {
  sleeping_.store(true);
  pollfd fds[2] = {{fd_, POLLIN, 0}, {fd, events, 0}};
  if (!raised_.load() && !poked_.load()) {
    if (::poll(fds, fd >= 0 && events ? 2 : 1, -1) < 0) fds[1].revents = 0;
  }
  sleeping_.store(false);
  // The caller looks again after this, so a poke before here is seen; one after it skips the next sleep.
  poked_.store(false);
  Drain();
  return fds[1].revents;
}

void WaitHelper::Signal::Drain() {
  // Marked after the write: seen here, the descriptor is readable, and a read never comes too early to
  // leave it readable for good.
  if (!written_.exchange(false)) return;
  std::uint64_t value;
  [[maybe_unused]] auto read = ::read(fd_, &value, sizeof value);
}

void WaitHelper::Offer(std::weak_ptr<WaitHelper> helper, std::uint64_t token,
                       std::weak_ptr<detail::TaskStateBase> work) {
  if (tOffered.several || WorkPending(tOffered.work)) {
    tOffered = Offered{{}, 0, {}, true};
    return;
  }
  tOffered = Offered{std::move(helper), token, std::move(work), false};
}

bool WaitHelper::HelpWith(detail::TaskStateBase& awaited) {
  Offered offered = std::exchange(tOffered, Offered{});
  if (offered.several || !WorkPending(offered.work)) return false;
  auto helper = offered.helper.lock();
  if (!helper) return false;
  if (!tSignal) tSignal = std::make_shared<Signal>();
  if (!tSignal->Usable()) return false;
  std::shared_ptr<Signal> signal = tSignal;
  std::uint64_t wait = signal->Arm();
  // The work may not be what `awaited` waits for: the wait ends when `awaited` does, whoever finishes it.
  awaited.OnCompleted([signal, wait] { signal->Raise(wait); });
  helper->Help(offered.token, *signal);
  return true;
}

}  // namespace base
