#pragma once

#include <memory>

#include "base/Task.h"

namespace tirsane {
class FrameDispatcher;
}

namespace host {

// Watches the profile's forms folder for the Home module; its callbacks reach the UI through the
// frame dispatcher it is started with.
class IFormsWatcher {
 public:
  virtual ~IFormsWatcher() = default;
  virtual base::Task<> StartAsync(std::shared_ptr<tirsane::FrameDispatcher> dispatcher) = 0;
  // Stops watching; a start still running ends quietly.
  virtual void Dispose() = 0;
};

}  // namespace host
