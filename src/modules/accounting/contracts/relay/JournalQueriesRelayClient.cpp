/*
 * Fetches the journal entries of one month over the relay as a list, using one table for the
 * argument and reply descriptions.
 */
#include "modules/accounting/contracts/relay/JournalQueriesRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

struct JournalQueriesTypes {
  AccountingTypes<base::wire::NullableText, base::wire::RecordList<JournalEntry>> Declared;
};

}  // namespace

// Faults are left to the converter given to the port; the query below neither catches nor
// translates anything.
JournalQueriesRelayClient::JournalQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<base::wire::RecordList<JournalEntry>> JournalQueriesRelayClient::MonthAsync(
    base::wire::NullableText month, base::CancellationToken cancellation) {
  // The month is text, not a date, and its format is not checked before the call. A null month is
  // passed on as null.
  const auto& types = ResolvedOnce<JournalQueriesTypes>();
  return port_.Invoke(operations::JournalQueriesMonth,
                      types.Declared.Of<base::wire::RecordList<JournalEntry>>(), std::move(cancellation),
                      application::Arg(month, types.Declared.Of<base::wire::NullableText>()));
}

}  // namespace modules::accounting
