#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/IReconcileQueries.h"

namespace modules::accounting {

// IReconcileQueries over the relay: one relay call per operation.
class ReconcileQueriesRelayClient final : public IReconcileQueries {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit ReconcileQueriesRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<Reconciliation>> OpenAsync(base::wire::NullableText id,
                                                      base::CancellationToken cancellation = {}) override;
  base::Task<base::wire::RecordList<MatchProposal>> ProposalsAsync(
      base::wire::NullableText id, base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
