#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/IReportQueries.h"

namespace modules::accounting {

// IReportQueries over the relay: one relay call per operation.
class ReportQueriesRelayClient final : public IReportQueries {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit ReportQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<Report>> RunAsync(ReportStatement statement, base::wire::NullableText period,
                                             ReportBasis basis, bool comparative,
                                             base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
