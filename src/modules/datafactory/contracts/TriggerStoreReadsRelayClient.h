#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/datafactory/contracts/ITriggerStoreReads.h"

namespace modules::datafactory {

// ITriggerStoreReads over the relay: one relay call per operation.
class TriggerStoreReadsRelayClient final : public ITriggerStoreReads {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit TriggerStoreReadsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::List<TriggerSummary>> ListAsync(base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<TriggerDetail>> DetailAsync(std::optional<std::string> id,
                                                       base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::datafactory
