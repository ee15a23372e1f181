/*
 * Reads the accounting periods and the reconciliation ids over the relay. Neither query takes
 * arguments, so a call consists of the operation id, the description of the reply list and the
 * cancellation token.
 */
#include "modules/accounting/contracts/relay/BookReadsRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

struct BookReadsTypes {
  // Only reply types appear here, as there are no arguments to describe. The ids are a plain List
  // of NullableText, while periods use RecordList, so the two descriptions are not
  // interchangeable.
  AccountingTypes<base::wire::RecordList<AccountingPeriod>, base::wire::List<base::wire::NullableText>>
      Declared;
};

}  // namespace

BookReadsRelayClient::BookReadsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<base::wire::RecordList<AccountingPeriod>> BookReadsRelayClient::PeriodsAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<BookReadsTypes>();
  return port_.Invoke(operations::BookReadsPeriods,
                      types.Declared.Of<base::wire::RecordList<AccountingPeriod>>(), std::move(cancellation));
}

base::Task<base::wire::List<base::wire::NullableText>> BookReadsRelayClient::ReconciliationIdsAsync(
    base::CancellationToken cancellation) {
  // The type given to Of has to match the element type in the returned task; change both together.
  const auto& types = ResolvedOnce<BookReadsTypes>();
  return port_.Invoke(operations::BookReadsReconciliationIds,
                      types.Declared.Of<base::wire::List<base::wire::NullableText>>(),
                      std::move(cancellation));
}

}  // namespace modules::accounting
