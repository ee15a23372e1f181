#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/IRateQueries.h"

namespace modules::accounting {

// IRateQueries over the relay: one relay call per operation.
class RateQueriesRelayClient final : public IRateQueries {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit RateQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<Tariff>> RosterAsync(base::wire::NullableText query,
                                                         base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
