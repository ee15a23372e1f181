#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/IChargeCodeCommands.h"

namespace modules::accounting {

// IChargeCodeCommands over the relay: one relay call per operation.
class ChargeCodeCommandsRelayClient final : public IChargeCodeCommands {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit ChargeCodeCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<ChargeCodeOutcome>> SaveAsync(std::optional<ChargeCode> code,
                                                         base::CancellationToken cancellation = {}) override;
  base::Task<> RetireAsync(base::wire::NullableText id, base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
