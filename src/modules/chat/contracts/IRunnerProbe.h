#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/chat/contracts/RunnerData.h"

namespace modules::chat {

struct RunnerProbeAnswer {
  bool Answered = false;
  std::vector<std::string> ReachableFolders;
  // False when nothing could ask (a build without a probe): silence then says nothing of the runner.
  bool Asked = true;
  bool operator==(const RunnerProbeAnswer&) const = default;
};

// Asks a runner whether it is there and which folders it can reach.
class IRunnerProbe {
 public:
  virtual ~IRunnerProbe() = default;
  virtual base::Task<RunnerProbeAnswer> ProbeAsync(RunnerData runner,
                                                   base::CancellationToken cancellation) = 0;
};

// The probe of a build that reaches no runner: nobody ever answers.
class NoRunnerProbe final : public IRunnerProbe {
 public:
  static const std::shared_ptr<NoRunnerProbe>& Instance();

  base::Task<RunnerProbeAnswer> ProbeAsync(RunnerData runner, base::CancellationToken cancellation) override;
};

}  // namespace modules::chat
