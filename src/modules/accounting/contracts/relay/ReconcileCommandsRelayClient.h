#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/IReconcileCommands.h"

namespace modules::accounting {

// IReconcileCommands over the relay: one relay call per operation.
class ReconcileCommandsRelayClient final : public IReconcileCommands {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit ReconcileCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::NullableText> FinishAsync(base::wire::NullableText id,
                                                   base::wire::RecordList<BankLineMatch> matches,
                                                   base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
