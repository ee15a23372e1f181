/*
 * Reads one reconciliation, or the match proposals for it, over the relay. Both methods send only
 * an id and differ in the operation and in how the reply is described, and both descriptions come
 * from the table obtained through ResolvedOnce.
 */
#include "modules/accounting/contracts/relay/ReconcileQueriesRelayClient.h"

#include "modules/accounting/contracts/relay/AccountingOperations.h"
#include "modules/accounting/contracts/relay/AccountingRefusedException.h"
#include "modules/accounting/contracts/relay/AccountingTypes.h"

namespace modules::accounting {
namespace {

struct ReconcileQueriesTypes {
  AccountingTypes<base::wire::NullableText, Reconciliation, base::wire::RecordList<MatchProposal>> Declared;
  // Built from Declared, so it must be declared after it; members are initialized in declaration
  // order.
  base::JsonTypeInfo<std::optional<Reconciliation>> OptionalReconciliation =
      application::OptionalTypeInfo(Declared.Of<Reconciliation>());
};

}  // namespace

ReconcileQueriesRelayClient::ReconcileQueriesRelayClient(std::shared_ptr<application::RelayClient> relay)
    : port_(std::move(relay), AccountingRefusedException::FromRelayFault) {}

base::Task<std::optional<Reconciliation>> ReconcileQueriesRelayClient::OpenAsync(
    base::wire::NullableText id, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ReconcileQueriesTypes>();
  // Uses the optional description so that the reply can be none, which the caller receives as an
  // empty optional.
  return port_.Invoke(operations::ReconcileQueriesOpen, types.OptionalReconciliation, std::move(cancellation),
                      application::Arg(id, types.Declared.Of<base::wire::NullableText>()));
}

base::Task<base::wire::RecordList<MatchProposal>> ReconcileQueriesRelayClient::ProposalsAsync(
    base::wire::NullableText id, base::CancellationToken cancellation) {
  const auto& types = ResolvedOnce<ReconcileQueriesTypes>();
  // Asks for the list description directly, because a RecordList has its own none state; callers
  // should check the list before walking it.
  return port_.Invoke(operations::ReconcileQueriesProposals,
                      types.Declared.Of<base::wire::RecordList<MatchProposal>>(), std::move(cancellation),
                      application::Arg(id, types.Declared.Of<base::wire::NullableText>()));
}

}  // namespace modules::accounting
