#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/datafactory/contracts/IRunStarter.h"

namespace modules::datafactory {

// IRunStarter over the relay: one relay call per operation.
class RunStarterRelayClient final : public IRunStarter {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit RunStarterRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<RunSummary>> StartAsync(std::optional<std::string> pipelineId,
                                                   std::optional<std::string> startedBy,
                                                   base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<RunSummary>> RerunFromFailedAsync(
      std::optional<std::string> runId, base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::datafactory
