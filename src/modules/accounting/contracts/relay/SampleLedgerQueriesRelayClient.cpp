/*
 * Fetches the sample ledger templates over the relay with a single invocation that carries no
 * arguments besides the cancellation token.
 */
#include "modules/accounting/contracts/relay/SampleLedgerQueriesRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

// One entry is enough because the method has no inputs to describe, only a result.
struct SampleLedgerQueriesTypes {
  AccountingTypes<base::wire::RecordList<SampleLedger>> Declared;
};

}  // namespace

SampleLedgerQueriesRelayClient::SampleLedgerQueriesRelayClient(
    std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<base::wire::RecordList<SampleLedger>> SampleLedgerQueriesRelayClient::TemplatesAsync(
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<SampleLedgerQueriesTypes>();
  // The task is returned without being awaited, so a failure of the call surfaces where the caller
  // awaits it.
  return port_.Invoke(operations::SampleLedgerQueriesTemplates,
                      types.Declared.Of<base::wire::RecordList<SampleLedger>>(), std::move(cancellation));
}

}  // namespace modules::accounting
