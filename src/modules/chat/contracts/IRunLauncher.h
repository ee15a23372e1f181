#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/chat/contracts/ChatScheduleData.h"

namespace modules::chat {

// Asks a runner to carry a schedule out now.
class IRunLauncher {
 public:
  virtual ~IRunLauncher() = default;
  // The refusal sentence, or nothing when a run was started.
  virtual base::Task<std::optional<std::string>> LaunchAsync(ChatScheduleData schedule,
                                                             base::CancellationToken cancellation) = 0;
};

// The launcher of a build that has no runner: it starts nothing and says so.
class NoRunLauncher final : public IRunLauncher {
 public:
  static const std::shared_ptr<NoRunLauncher>& Instance();

  base::Task<std::optional<std::string>> LaunchAsync(ChatScheduleData schedule,
                                                     base::CancellationToken cancellation) override;
};

}  // namespace modules::chat
