#include "tirsane/animation/FrameRequests.h"

#include <chrono>
#include <limits>
#include <mutex>
#include <optional>

namespace tirsane {

namespace {

using Clock = std::chrono::steady_clock;

struct RequestState {
  std::mutex Mutex;
  bool Next = false;
  std::optional<Clock::time_point> Deadline;
  bool Sleeping = false;
  std::function<void()> Wake;
};

RequestState& State() {
  static RequestState state;
  return state;
}

// Records a request and wakes a sleeping loop, outside the lock.
template <class Record>
void Ask(Record&& record) {
  RequestState& state = State();
  std::function<void()> wake;
  {
    std::lock_guard lock(state.Mutex);
    record(state);
    if (state.Sleeping) wake = state.Wake;
  }
  if (wake) wake();
}

}  // namespace

void FrameRequests::Next() {
  Ask([](RequestState& state) { state.Next = true; });
}

void FrameRequests::Within(double seconds) {
  const auto at = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                     std::chrono::duration<double>(seconds > 0 ? seconds : 0));
  Ask([at](RequestState& state) {
    if (!state.Deadline || at < *state.Deadline) state.Deadline = at;
  });
}

double FrameRequests::BeginSleep() {
  RequestState& state = State();
  std::lock_guard lock(state.Mutex);
  double wait = std::numeric_limits<double>::infinity();
  if (state.Next) {
    wait = 0;
  } else if (state.Deadline) {
    wait = std::chrono::duration<double>(*state.Deadline - Clock::now()).count();
    if (wait < 0) wait = 0;
  }
  state.Next = false;
  // A deadline stays until it has passed: input may end this sleep before it.
  if (wait == 0) state.Deadline.reset();
  state.Sleeping = wait > 0;
  return wait;
}

void FrameRequests::EndSleep() {
  RequestState& state = State();
  std::lock_guard lock(state.Mutex);
  state.Sleeping = false;
}

void FrameRequests::SetWake(std::function<void()> wake) {
  RequestState& state = State();
  std::lock_guard lock(state.Mutex);
  state.Wake = std::move(wake);
}

}  // namespace tirsane
