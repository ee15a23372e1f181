#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/ISampleLedgerQueries.h"

namespace modules::accounting {

// ISampleLedgerQueries over the relay: one relay call per operation.
class SampleLedgerQueriesRelayClient final : public ISampleLedgerQueries {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit SampleLedgerQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::RecordList<SampleLedger>> TemplatesAsync(
      base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
