#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/datafactory/contracts/ILinkedServiceCommands.h"

namespace modules::datafactory {

// ILinkedServiceCommands over the relay: one relay call per operation.
class LinkedServiceCommandsRelayClient final : public ILinkedServiceCommands {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit LinkedServiceCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<ServiceHealth> TestAsync(std::optional<std::string> serviceId,
                                      base::CancellationToken cancellation = {}) override;
  base::Task<std::optional<LinkedServiceTally>> TestAllAsync(
      base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::datafactory
