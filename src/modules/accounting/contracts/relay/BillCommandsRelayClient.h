#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/IBillCommands.h"

namespace modules::accounting {

// IBillCommands over the relay: one relay call per operation.
class BillCommandsRelayClient final : public IBillCommands {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit BillCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::NullableText> ApproveAsync(base::wire::NullableText number,
                                                    base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<PayRunOutcome>> CommitPayRunAsync(
      base::wire::List<base::wire::NullableText> numbers, base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
