/*
 * Fetches the receipt, payment and offsettable rosters over the relay. The three methods have the
 * same shape: take the shared table from ResolvedOnce, then invoke one operation with the query
 * text and the description of that roster's list.
 */
#include "modules/accounting/contracts/relay/SettlementQueriesRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

// Holds one list description per roster and a single text description that all three queries
// share.
struct SettlementQueriesTypes {
  AccountingTypes<base::wire::NullableText, base::wire::RecordList<Receipt>, base::wire::RecordList<Payment>,
                  base::wire::RecordList<OffsettablePair>>
      Declared;
};

}  // namespace

SettlementQueriesRelayClient::SettlementQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<base::wire::RecordList<Receipt>> SettlementQueriesRelayClient::ReceiptRosterAsync(
    base::wire::NullableText query, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<SettlementQueriesTypes>();
  // The operation and the list description have to agree, since the description says how the reply
  // of that operation is read.
  return port_.Invoke(operations::SettlementQueriesReceiptRoster,
                      types.Declared.Of<base::wire::RecordList<Receipt>>(), std::move(cancellation),
                      application::Arg(query, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::RecordList<Payment>> SettlementQueriesRelayClient::PaymentRosterAsync(
    base::wire::NullableText query, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<SettlementQueriesTypes>();
  // Differs from the receipt roster only in the operation and the row type; change both together
  // when copying this pattern.
  return port_.Invoke(operations::SettlementQueriesPaymentRoster,
                      types.Declared.Of<base::wire::RecordList<Payment>>(), std::move(cancellation),
                      application::Arg(query, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::RecordList<OffsettablePair>> SettlementQueriesRelayClient::OffsettableRosterAsync(
    base::wire::NullableText query, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<SettlementQueriesTypes>();
  // The rows are OffsettablePair records, whose Offsettable, CanOffset and Refusal are computed
  // from the two balances, so the client adds no calculation of its own.
  return port_.Invoke(operations::SettlementQueriesOffsettableRoster,
                      types.Declared.Of<base::wire::RecordList<OffsettablePair>>(), std::move(cancellation),
                      application::Arg(query, types.Declared.Of<base::wire::NullableText>()));
}

}  // namespace modules::accounting
