/*
 * Fetches charge codes matching a query, and the accounts on offer for a given account kind, over
 * the relay. Each method pairs its operation id with the list type it returns and the one argument
 * it sends; the replies pass through without being filtered or sorted here.
 */
#include "modules/accounting/contracts/relay/ChargeCodeQueriesRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

struct ChargeCodeQueriesTypes {
  // Holds the argument and reply types of both methods. A method that needs another type through
  // Of should have it added to this list.
  AccountingTypes<base::wire::NullableText, base::wire::RecordList<ChargeCode>, AccountKind,
                  base::wire::RecordList<Account>>
      Declared;
};

}  // namespace

ChargeCodeQueriesRelayClient::ChargeCodeQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<base::wire::RecordList<ChargeCode>> ChargeCodeQueriesRelayClient::RosterAsync(
    base::wire::NullableText query, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ChargeCodeQueriesTypes>();
  return port_.Invoke(operations::ChargeCodeQueriesRoster,
                      types.Declared.Of<base::wire::RecordList<ChargeCode>>(), std::move(cancellation),
                      application::Arg(query, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::RecordList<Account>> ChargeCodeQueriesRelayClient::AccountChoicesAsync(
    AccountKind kind, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ChargeCodeQueriesTypes>();
  // The kind is a required value, not an optional, so a caller has no way to ask for accounts of
  // every kind by leaving it empty.
  return port_.Invoke(operations::ChargeCodeQueriesAccountChoices,
                      types.Declared.Of<base::wire::RecordList<Account>>(), std::move(cancellation),
                      application::Arg(kind, types.Declared.Of<AccountKind>()));
}

}  // namespace modules::accounting
