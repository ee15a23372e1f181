#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/IJournalQueries.h"

namespace modules::accounting {

// IJournalQueries over the relay: one relay call per operation.
class JournalQueriesRelayClient final : public IJournalQueries {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit JournalQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<JournalEntry>> MonthAsync(
      base::wire::NullableText month, base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
