/*
 * Answers without contacting the runner, and clears Asked so that callers can tell this silence
 * from that of a runner that was asked.
 */
#include "modules/chat/contracts/IRunnerProbe.h"

namespace modules::chat {

const std::shared_ptr<NoRunnerProbe>& NoRunnerProbe::Instance() {
  static const auto instance = std::make_shared<NoRunnerProbe>();
  return instance;
}

base::Task<RunnerProbeAnswer> NoRunnerProbe::ProbeAsync(RunnerData, base::CancellationToken) {
  co_return RunnerProbeAnswer{.Answered = false, .ReachableFolders = {}, .Asked = false};
}

}  // namespace modules::chat
