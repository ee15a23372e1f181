#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/IChargeCodeQueries.h"

namespace modules::accounting {

// IChargeCodeQueries over the relay: one relay call per operation.
class ChargeCodeQueriesRelayClient final : public IChargeCodeQueries {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit ChargeCodeQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<ChargeCode>> RosterAsync(
      base::wire::NullableText query, base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<Account>> AccountChoicesAsync(
      AccountKind kind, base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
