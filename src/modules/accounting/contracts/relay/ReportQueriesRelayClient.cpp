/*
 * Runs a report over the relay and returns it as a task that may yield none, passing the caller's
 * four choices on unchecked and taking the type descriptions from a table obtained through
 * ResolvedOnce.
 */
#include "modules/accounting/contracts/relay/ReportQueriesRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

struct ReportQueriesTypes {
  AccountingTypes<ReportStatement, base::wire::NullableText, ReportBasis, bool, Report> Declared;
  // Wraps the Report description held in Declared, so it must follow that member; initialization
  // runs in declaration order.
  base::JsonTypeInfo<std::optional<Report>> OptionalReport =
      application::OptionalTypeInfo(Declared.Of<Report>());
};

}  // namespace

ReportQueriesRelayClient::ReportQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<std::optional<Report>> ReportQueriesRelayClient::RunAsync(ReportStatement statement,
                                                                     base::wire::NullableText period,
                                                                     ReportBasis basis, bool comparative,
                                                                     base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ReportQueriesTypes>();
  // Each argument is paired with the description of its own type, in the order of the parameters.
  // The reply uses OptionalReport and not the plain Report description, which matches the optional
  // in the return type.
  return port_.Invoke(operations::ReportQueriesRun, types.OptionalReport, std::move(cancellation),
                      application::Arg(statement, types.Declared.Of<ReportStatement>()),
                      application::Arg(period, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(basis, types.Declared.Of<ReportBasis>()),
                      application::Arg(comparative, types.Declared.Of<bool>()));
}

}  // namespace modules::accounting
