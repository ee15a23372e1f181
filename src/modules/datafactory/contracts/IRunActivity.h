#pragma once

#include <string>

#include "base/CancellationToken.h"
#include "base/Event.h"
#include "base/Task.h"

namespace modules::datafactory {

// An optional source of run activity: the screens await a run they started or re-ran through it when
// one is composed. This build composes none.
class IRunActivity {
 public:
  virtual ~IRunActivity() = default;

  // Raised with the id of a run whose state changed.
  virtual base::Event<std::string>& Changed() = 0;
  virtual base::Task<void> WatchAsync(std::string runId, base::CancellationToken cancellation = {}) = 0;
  virtual base::Task<void> WatchRerunAsync(std::string runId, base::CancellationToken cancellation = {}) = 0;
};

}  // namespace modules::datafactory
