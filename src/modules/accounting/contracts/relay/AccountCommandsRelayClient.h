#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/accounting/contracts/ports/IAccountCommands.h"

namespace modules::accounting {

// IAccountCommands over the relay: one relay call per operation.
class AccountCommandsRelayClient final : public IAccountCommands {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit AccountCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<base::wire::NullableText> DeleteAsync(base::wire::NullableText code,
                                                   base::CancellationToken cancellation = {}) override;
  base::Task<> ArchiveAsync(base::wire::NullableText code,
                            base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::accounting
