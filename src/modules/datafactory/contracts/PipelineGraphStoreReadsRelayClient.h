#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/datafactory/contracts/IPipelineGraphStoreReads.h"

namespace modules::datafactory {

// IPipelineGraphStoreReads over the relay: one relay call per operation.
class PipelineGraphStoreReadsRelayClient final : public IPipelineGraphStoreReads {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit PipelineGraphStoreReadsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<PipelineGraph>> GraphAsync(std::optional<std::string> pipelineId,
                                                      base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::datafactory
