#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/IBookReads.h"

namespace modules::accounting {

// IBookReads over the relay: one relay call per operation.
class BookReadsRelayClient final : public IBookReads {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit BookReadsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<AccountingPeriod>> PeriodsAsync(
      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::List<base::wire::NullableText>> ReconciliationIdsAsync(
      base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
