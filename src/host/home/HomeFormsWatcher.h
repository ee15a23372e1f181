#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/composition/IFormsWatcher.h"

namespace host {

// Watches the Home forms folder and tells the UI which form or animation document changed. A burst
// of events for one file (an editor's save is several) becomes one call, 120 ms after the last event,
// posted to the frame dispatcher so it runs on the UI thread at the next frame.
class HomeFormsWatcher : public IFormsWatcher {
 public:
  using TouchedCallback = std::function<void(const std::string& path)>;

  // Refuses a blank folder or a missing callback.
  HomeFormsWatcher(std::string folder, TouchedCallback onTouched);
  ~HomeFormsWatcher() override;
  HomeFormsWatcher(const HomeFormsWatcher&) = delete;
  HomeFormsWatcher& operator=(const HomeFormsWatcher&) = delete;

  // Starts watching on a background task and returns it; a disposal before the start finishes ends
  // the task quietly. Refuses a null dispatcher, a disposed watcher and a second start.
  base::Task<> StartAsync(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) override;
  // Once only; afterwards pending notifications and file events do nothing.
  void Dispose() override;

 private:
  class State;
  std::shared_ptr<State> state_;
};

}  // namespace host
