/*
 * Sends the finishing of a reconciliation, its id together with the matched bank lines, as one
 * relay invocation whose reply is a text that may be none.
 */
#include "modules/accounting/contracts/relay/ReconcileCommandsRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

struct ReconcileCommandsTypes {
  AccountingTypes<base::wire::NullableText, base::wire::RecordList<BankLineMatch>> Declared;
};

}  // namespace

ReconcileCommandsRelayClient::ReconcileCommandsRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<base::wire::NullableText> ReconcileCommandsRelayClient::FinishAsync(
    base::wire::NullableText id, base::wire::RecordList<BankLineMatch> matches,
    base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ReconcileCommandsTypes>();
  // The same NullableText description serves both the reply and the id, so it appears once in the
  // table. All matches go in one argument, and an empty or none list is not filtered out before
  // the call.
  return port_.Invoke(operations::ReconcileCommandsFinish, types.Declared.Of<base::wire::NullableText>(),
                      std::move(cancellation),
                      application::Arg(id, types.Declared.Of<base::wire::NullableText>()),
                      application::Arg(matches, types.Declared.Of<base::wire::RecordList<BankLineMatch>>()));
}

}  // namespace modules::accounting
