#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/ISettlementQueries.h"

namespace modules::accounting {

// ISettlementQueries over the relay: one relay call per operation.
class SettlementQueriesRelayClient final : public ISettlementQueries {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit SettlementQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<Receipt>> ReceiptRosterAsync(
      base::wire::NullableText query, base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<Payment>> PaymentRosterAsync(
      base::wire::NullableText query, base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<OffsettablePair>> OffsettableRosterAsync(
      base::wire::NullableText query, base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
