#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/IDashboardQueries.h"

namespace modules::accounting {

// IDashboardQueries over the relay: one relay call per operation.
class DashboardQueriesRelayClient final : public IDashboardQueries {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit DashboardQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<DashboardSnapshot>> LoadAsync(base::DateOnly asAt,
                                                         std::optional<AccountingPeriod> period,
                                                         base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<ProfitAndLoss>> RebindPeriodAsync(
      std::optional<AccountingPeriod> period, base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
