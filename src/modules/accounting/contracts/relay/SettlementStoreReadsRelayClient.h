#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "modules/accounting/contracts/ports/ISettlementStoreReads.h"

namespace modules::accounting {

// ISettlementStoreReads over the relay. The port has no operations the application calls, so the client
// only holds the relay it was given.
class SettlementStoreReadsRelayClient final : public ISettlementStoreReads {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit SettlementStoreReadsRelayClient(std::shared_ptr<application::RelayClient> relay);

 private:
  std::shared_ptr<application::RelayClient> relay_;
};

}  // namespace modules::accounting
