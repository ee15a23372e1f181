#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/ISettlementCommands.h"

namespace modules::accounting {

// ISettlementCommands over the relay: one relay call per operation.
class SettlementCommandsRelayClient final : public ISettlementCommands {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit SettlementCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<SettlementOutcome<Offset>>> OffsetAsync(
      std::optional<Offset> offset, base::CancellationToken cancellation = {}) override;
  base::Task<> ReverseAsync(SettlementKind kind, base::wire::NullableText id,
                            base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
