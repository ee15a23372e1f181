#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/IBillQueries.h"

namespace modules::accounting {

// IBillQueries over the relay: one relay call per operation.
class BillQueriesRelayClient final : public IBillQueries {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit BillQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<BillSummary>> RosterAsync(
      std::optional<BillStatus> status, base::wire::NullableText query,
      base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
