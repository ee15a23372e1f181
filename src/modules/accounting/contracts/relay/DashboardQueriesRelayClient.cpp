/*
 * Loads the dashboard snapshot for a date and period, and separately the profit and loss for a
 * period alone, over the relay. Both replies are optional, so callers have to handle an empty
 * result. Descriptions for these optional replies are derived from the plain ones in the same
 * table.
 */
#include "modules/accounting/contracts/relay/DashboardQueriesRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

struct DashboardQueriesTypes {
  AccountingTypes<base::DateOnly, AccountingPeriod, DashboardSnapshot, ProfitAndLoss> Declared;
  // This and the next member read Declared in their initialisers, which works only while Declared
  // stands first.
  base::JsonTypeInfo<std::optional<DashboardSnapshot>> OptionalDashboardSnapshot =
      application::OptionalTypeInfo(Declared.Of<DashboardSnapshot>());
  base::JsonTypeInfo<std::optional<ProfitAndLoss>> OptionalProfitAndLoss =
      application::OptionalTypeInfo(Declared.Of<ProfitAndLoss>());
};

}  // namespace

DashboardQueriesRelayClient::DashboardQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<std::optional<DashboardSnapshot>> DashboardQueriesRelayClient::LoadAsync(
    base::DateOnly asAt, std::optional<AccountingPeriod> period, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<DashboardQueriesTypes>();
  // The date is required and comes from the caller; no clock is read here. The period may be empty
  // and is still passed, paired with the description of plain AccountingPeriod.
  return port_.Invoke(operations::DashboardQueriesLoad, types.OptionalDashboardSnapshot,
                      std::move(cancellation), application::Arg(asAt, types.Declared.Of<base::DateOnly>()),
                      application::Arg(period, types.Declared.Of<AccountingPeriod>()));
}

base::Task<std::optional<ProfitAndLoss>> DashboardQueriesRelayClient::RebindPeriodAsync(
    std::optional<AccountingPeriod> period, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<DashboardQueriesTypes>();
  // No date is sent, and the reply is the profit and loss only, so a changed period can be served
  // without asking for a whole snapshot again.
  return port_.Invoke(operations::DashboardQueriesRebindPeriod, types.OptionalProfitAndLoss,
                      std::move(cancellation),
                      application::Arg(period, types.Declared.Of<AccountingPeriod>()));
}

}  // namespace modules::accounting
