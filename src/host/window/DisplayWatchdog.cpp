#include "host/window/DisplayWatchdog.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "host/window/DisplayPatience.h"
#include "host/window/MemoryShortage.h"

namespace host {
namespace {

// The watchdog on duty, for Xlib's handler, which takes no argument of ours.
std::atomic<DisplayWatchdog*> onDuty{nullptr};

int OnConnectionLost(Display*) {
  if (DisplayWatchdog* watchdog = onDuty.load())
    watchdog->Abandon("The window could not be opened: the display " + watchdog->Display() +
                      " closed the connection while the window was opening (it may have stopped, or not be "
                      "an X server); check DISPLAY and try again.");
  // Not reached while one watches; Xlib ends the process itself after a handler that returns.
  return 0;
}

// The patience the environment names, after its complaint, if any, went to standard error under the
// program's name.
std::chrono::milliseconds ConfiguredPatience() {
  const DisplayPatience read = DisplayPatience::FromEnvironment();
  if (!read.Complaint.empty()) {
    std::fprintf(stderr, "[%s] %s\n", program_invocation_short_name, read.Complaint.c_str());
    std::fflush(stderr);
  }
  return read.Patience;
}

}  // namespace

DisplayWatchdog::DisplayWatchdog(std::string display, std::chrono::milliseconds patience,
                                 AbandonFunction abandon)
    : display_(std::move(display)),
      patience_(patience),
      deadline_(std::chrono::steady_clock::now() + patience),
      abandon_(std::move(abandon)) {
  onDuty.store(this);
  previousIoHandler_ = XSetIOErrorHandler(&OnConnectionLost);
  thread_ = std::thread([this] { Watch(); });
}

DisplayWatchdog::DisplayWatchdog(AbandonFunction abandon)
    : DisplayWatchdog(std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "", ConfiguredPatience(),
                      std::move(abandon)) {}

DisplayWatchdog::~DisplayWatchdog() {
  {
    std::lock_guard lock(mutex_);
    done_ = true;
  }
  changed_.notify_all();
  thread_.join();
  XSetIOErrorHandler(previousIoHandler_);
  onDuty.store(nullptr);
}

std::chrono::milliseconds DisplayWatchdog::Remaining() const {
  const auto left = deadline_ - std::chrono::steady_clock::now();
  return std::max(std::chrono::milliseconds(0), std::chrono::duration_cast<std::chrono::milliseconds>(left));
}

void DisplayWatchdog::Waiting(std::string sentence) {
  std::lock_guard lock(mutex_);
  sentence_ = std::move(sentence);
}

void DisplayWatchdog::Abandon(const std::string& sentence) {
  // Once: the watch and Xlib's handler may come at the same moment.
  static std::atomic<bool> abandoned{false};
  if (!abandoned.exchange(true)) {
    const auto failure = std::make_exception_ptr(base::InvalidOperationException(sentence));
    if (abandon_) {
      abandon_(failure);
    } else {
      std::fprintf(stderr, "%s\n", base::ErrorSentence::Of(failure).c_str());
    }
    std::fflush(nullptr);
    // Not exit(): the other threads are in the middle of the start-up, and the handlers exit runs would
    // tear down the libraries under them.
    std::_Exit(1);
  }
  for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

void DisplayWatchdog::Watch() {
  std::unique_lock lock(mutex_);
  if (changed_.wait_until(lock, deadline_, [this] { return done_; })) return;
  const std::string waited = sentence_;
  lock.unlock();
  // Out of address space, the display's drawing cannot start its threads and the start-up stalls in a
  // library that says nothing: the display only waited for it.
  Abandon(MemoryShortage::Sentence().value_or(waited));
}

}  // namespace host
