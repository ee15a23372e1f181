#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/IRateCommands.h"

namespace modules::accounting {

// IRateCommands over the relay: one relay call per operation.
class RateCommandsRelayClient final : public IRateCommands {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit RateCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<RateOutcome>> SaveNewVersionAsync(
      base::wire::NullableText tariffId, std::optional<base::DateOnly> from,
      base::wire::NullableText rateText, base::wire::NullableText unit,
      base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<RateOutcome>> EndDateAsync(base::wire::NullableText tariffId,
                                                      std::optional<base::DateOnly> on,
                                                      base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
