#include "base/LibraryLoad.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include "base/Exceptions.h"

namespace base {
namespace {

// Never destroyed: the exit handler runs after static destructors registered later, and pool threads may
// still end their loads while it waits.
struct LoadState {
  std::mutex Mutex;
  std::condition_variable Settled;
  int UnderWay = 0;
  bool Exiting = false;
};

LoadState& State() {
  static LoadState* state = new LoadState;
  return *state;
}

void FinishAtExit() {
  LibraryLoad::FinishAll();
}

}  // namespace

LibraryLoad::LibraryLoad() {
  LoadState& state = State();
  // Registered at the first load, so it runs before the loader's own exit handler (which finalizes the
  // libraries): handlers run in the reverse order of their registration.
  static const bool registered = std::atexit(FinishAtExit) == 0;
  (void)registered;
  std::lock_guard lock(state.Mutex);
  if (state.Exiting) throw InvalidOperationException("A library is not loaded while the program exits.");
  ++state.UnderWay;
}

LibraryLoad::~LibraryLoad() {
  LoadState& state = State();
  {
    std::lock_guard lock(state.Mutex);
    --state.UnderWay;
  }
  state.Settled.notify_all();
}

void LibraryLoad::FinishAll() {
  LoadState& state = State();
  std::unique_lock lock(state.Mutex);
  state.Exiting = true;
  state.Settled.wait_for(lock, std::chrono::seconds(5), [&state] { return state.UnderWay == 0; });
}

int LibraryLoad::UnderWay() {
  LoadState& state = State();
  std::lock_guard lock(state.Mutex);
  return state.UnderWay;
}

}  // namespace base
