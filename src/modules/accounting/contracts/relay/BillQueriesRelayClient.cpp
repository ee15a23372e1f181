/*
 * Turns the bill roster query into one relay call and returns the port's task for a list of
 * summaries. The operation id goes out with a type description for the reply and for each
 * argument, all drawn from the table below.
 */
#include "modules/accounting/contracts/relay/BillQueriesRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

struct BillQueriesTypes {
  // The optional status is listed as a type of its own, so an absent status needs no separately
  // built description.
  AccountingTypes<std::optional<BillStatus>, base::wire::NullableText, base::wire::RecordList<BillSummary>>
      Declared;
};

}  // namespace

BillQueriesRelayClient::BillQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<base::wire::RecordList<BillSummary>> BillQueriesRelayClient::RosterAsync(
    std::optional<BillStatus> status, base::wire::NullableText query, base::CancellationToken cancellation) {
  // Neither filter is left out of the call: an empty status or a null query is still passed as an
  // argument.
  const auto& types = ResolvedOnce<BillQueriesTypes>();
  return port_.Invoke(operations::BillQueriesRoster, types.Declared.Of<base::wire::RecordList<BillSummary>>(),
                      std::move(cancellation),
                      application::Arg(status, types.Declared.Of<std::optional<BillStatus>>()),
                      application::Arg(query, types.Declared.Of<base::wire::NullableText>()));
}

}  // namespace modules::accounting
