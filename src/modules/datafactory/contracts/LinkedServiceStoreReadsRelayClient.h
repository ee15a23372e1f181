#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/datafactory/contracts/ILinkedServiceStoreReads.h"

namespace modules::datafactory {

// ILinkedServiceStoreReads over the relay: one relay call per operation.
class LinkedServiceStoreReadsRelayClient final : public ILinkedServiceStoreReads {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit LinkedServiceStoreReadsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::List<LinkedServiceSummary>> ListAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<LinkedServiceDetail>> DetailAsync(
      std::optional<std::string> id, base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::datafactory
