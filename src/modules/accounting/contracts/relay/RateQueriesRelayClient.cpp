/*
 * Fetches the tariff roster through one relay invocation, pairing the query and the result with
 * descriptions from a table obtained through ResolvedOnce.
 */
#include "modules/accounting/contracts/relay/RateQueriesRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

struct RateQueriesTypes {
  AccountingTypes<base::wire::NullableText, base::wire::RecordList<Tariff>> Declared;
};

}  // namespace

RateQueriesRelayClient::RateQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<base::wire::RecordList<Tariff>> RateQueriesRelayClient::RosterAsync(
    base::wire::NullableText query, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<RateQueriesTypes>();
  // RecordList needs no optional wrapper for the reply, since the list type can itself be none.
  // The query is passed on as given, with none and empty text left distinct at this point.
  return port_.Invoke(operations::RateQueriesRoster, types.Declared.Of<base::wire::RecordList<Tariff>>(),
                      std::move(cancellation),
                      application::Arg(query, types.Declared.Of<base::wire::NullableText>()));
}

}  // namespace modules::accounting
