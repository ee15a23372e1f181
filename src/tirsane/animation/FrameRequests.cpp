/*
 * Keeps one process-wide record of the frames that are wanted and turns it into a sleep length and
 * a redraw area. Requests come in through Ask from any thread; the loop calls BeginSleep, waits,
 * calls EndSleep, and calls TakeDue as the frame starts. BeginSleep only reads the requests and
 * TakeDue removes them, so a request stays pending until a frame takes it.
 */
#include "tirsane/animation/FrameRequests.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

namespace tirsane {

namespace {

using Clock = std::chrono::steady_clock;

// A deadline this close counts as come: the loop's own clock wakes it a hair early.
constexpr auto DueSlack = std::chrono::milliseconds(2);

// Mutex guards all the other fields. One Deadline is enough for whole-picture requests, since the
// earliest frame serves the later ones too, but each area keeps its own time so that a frame
// redraws only the areas already due.
struct RequestState {
  std::mutex Mutex;
  bool Next = false;
  std::optional<Clock::time_point> Deadline;
  std::vector<std::pair<Clock::time_point, gfx::Rect>> Areas;
  bool Sleeping = false;
  std::function<void()> Wake;
};

// A function-local static is built on first use, and the language makes that thread-safe, so the
// first request may come from any thread.
RequestState& State() {
  static RequestState state;
  return state;
}

// A negative or NaN delay counts as zero, which makes the request due at once.
Clock::time_point After(double seconds) {
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(
                            std::chrono::duration<double>(seconds > 0 ? seconds : 0));
}

// Records a request and wakes a sleeping loop, outside the lock.
template <class Record>
void Ask(Record&& record) {
  RequestState& state = State();
  std::function<void()> wake;
  {
    // Recording the request and reading Sleeping under one lock leaves no gap: a request lands
    // either before BeginSleep, which then counts it in the wait, or after it, and then wakes the
    // loop.
    std::lock_guard lock(state.Mutex);
    record(state);
    // Copied under the lock because SetWake may replace it at any time. Calling the copy after the
    // lock is released lets the callback use FrameRequests without deadlock.
    if (state.Sleeping) wake = state.Wake;
  }
  if (wake) wake();
}

}  // namespace

void FrameRequests::Next() {
  Ask([](RequestState& state) { state.Next = true; });
}

void FrameRequests::Within(double seconds) {
  const auto at = After(seconds);
  Ask([at](RequestState& state) {
    // Only the earliest time is kept: with a frame due in 0.5 s, a request for 2 s changes
    // nothing, as the earlier frame meets it.
    if (!state.Deadline || at < *state.Deadline) state.Deadline = at;
  });
}

void FrameRequests::WithinArea(double seconds, const gfx::Rect& area) {
  const auto at = After(seconds);
  Ask([at, area](RequestState& state) { state.Areas.emplace_back(at, area); });
}

double FrameRequests::BeginSleep() {
  RequestState& state = State();
  std::lock_guard lock(state.Mutex);
  double wait = std::numeric_limits<double>::infinity();
  std::optional<Clock::time_point> first = state.Deadline;
  for (const auto& [at, area] : state.Areas)
    if (!first || at < *first) first = at;
  if (state.Next) {
    wait = 0;
  } else if (first) {
    // A time already past gives a negative difference, which is held to 0 so that the loop draws
    // at once.
    wait = std::max(0.0, std::chrono::duration<double>(*first - Clock::now()).count());
  }
  // With a wait of 0 the loop does not sleep, so later requests need not wake it.
  state.Sleeping = wait > 0;
  return wait;
}

void FrameRequests::EndSleep() {
  RequestState& state = State();
  std::lock_guard lock(state.Mutex);
  state.Sleeping = false;
}

std::optional<gfx::Rect> FrameRequests::TakeDue() {
  RequestState& state = State();
  std::lock_guard lock(state.Mutex);
  // With 2 ms of slack, an area due at 100 ms is taken by a frame at 98.5 ms instead of costing
  // another short sleep and a second frame.
  const auto now = Clock::now() + DueSlack;
  bool whole = std::exchange(state.Next, false);
  if (state.Deadline && *state.Deadline <= now) {
    state.Deadline.reset();
    whole = true;
  }
  std::optional<gfx::Rect> due;
  // Due areas are removed even when the whole picture is drawn, because that frame covers them.
  // Areas not yet due stay for a later one.
  std::erase_if(state.Areas, [&](const auto& request) {
    if (request.first > now) return false;
    due = due ? due->Union(request.second) : request.second;
    return true;
  });
  // A frame nothing asked for (input, a resize) draws the whole picture too.
  if (whole) return std::nullopt;
  return due;
}

void FrameRequests::SetWake(std::function<void()> wake) {
  RequestState& state = State();
  std::lock_guard lock(state.Mutex);
  state.Wake = std::move(wake);
}

}  // namespace tirsane
