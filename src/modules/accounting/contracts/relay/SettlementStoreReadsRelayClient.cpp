/*
 * Takes a share in the relay client and refuses a null one at construction.
 */
#include "modules/accounting/contracts/relay/SettlementStoreReadsRelayClient.h"

#include "base/Exceptions.h"

namespace modules::accounting {

SettlementStoreReadsRelayClient::SettlementStoreReadsRelayClient(
    std::shared_ptr<application::RelayClient> relay)
    : relay_(std::move(relay)) {
  // Tests the member, because the move has already emptied the parameter.
  if (!relay_) throw base::ArgumentNullException("relay");
}

}  // namespace modules::accounting
