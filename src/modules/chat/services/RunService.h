#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/TimeProvider.h"
#include "base/TimeSpan.h"

namespace modules::chat {

class IChatStore;
class ILudrinSync;

// What the user can do to runs: stop one, and close those whose runner went silent.
class RunService {
 public:
  // How long a runner may leave its running run without an update.
  static constexpr base::TimeSpan MaxSilence = base::TimeSpan::FromTicks(10 * base::TimeSpan::TicksPerMinute);

  RunService(std::shared_ptr<IChatStore> store, std::shared_ptr<ILudrinSync> sync,
             std::shared_ptr<base::TimeProvider> clock);

  // True when a running run was stopped; false for a finished or unknown one.
  base::Task<bool> StopAsync(std::string runId, base::CancellationToken cancellation = {});
  // Fails every abandoned run and gives how many.
  base::Task<std::int32_t> CloseAbandonedAsync(base::CancellationToken cancellation = {});

 private:
  std::shared_ptr<IChatStore> store_;
  std::shared_ptr<ILudrinSync> sync_;
  std::shared_ptr<base::TimeProvider> clock_;
};

}  // namespace modules::chat
