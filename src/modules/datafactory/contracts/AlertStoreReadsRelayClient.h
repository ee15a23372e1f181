#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/datafactory/contracts/IAlertStoreReads.h"

namespace modules::datafactory {

// IAlertStoreReads over the relay: one relay call per operation.
class AlertStoreReadsRelayClient final : public IAlertStoreReads {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit AlertStoreReadsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::List<Alert>> ListAsync(base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::datafactory
