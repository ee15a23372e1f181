#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/datafactory/contracts/IPipelineStoreReads.h"

namespace modules::datafactory {

// IPipelineStoreReads over the relay: one relay call per operation.
class PipelineStoreReadsRelayClient final : public IPipelineStoreReads {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit PipelineStoreReadsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::List<PipelineSummary>> ListAsync(base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<PipelineDetail>> DetailAsync(std::optional<std::string> id,
                                                        base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::List<std::string>> DirtyAsync(base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::datafactory
