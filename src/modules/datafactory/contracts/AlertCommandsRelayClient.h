#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/datafactory/contracts/IAlertCommands.h"

namespace modules::datafactory {

// IAlertCommands over the relay: one relay call per operation.
class AlertCommandsRelayClient final : public IAlertCommands {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit AlertCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<> SetAcknowledgedAsync(std::optional<std::string> alertId, bool acknowledged,
                                    base::CancellationToken cancellation = {}) override;

 private:
  application::RelayPort port_;
};

}  // namespace modules::datafactory
