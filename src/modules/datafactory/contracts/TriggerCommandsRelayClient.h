/*
 * Declares the trigger commands as calls that return tasks, all going through a single relay port
 * member. Saving yields a summary that may be absent, while the other two yield only completion.
 */
#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/datafactory/contracts/ITriggerCommands.h"

namespace modules::datafactory {

// ITriggerCommands over the relay: one relay call per operation.
class TriggerCommandsRelayClient final : public ITriggerCommands {
 public:
  // A missing relay client throws ArgumentNullException naming "relay".
  explicit TriggerCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<TriggerSummary>> SaveAsync(TriggerSummary trigger,
                                                      base::CancellationToken cancellation = {}) override;
  // Takes the wanted state rather than toggling, so the caller need not know the current one.
  base::Task<> SetEnabledAsync(std::optional<std::string> triggerId, bool enabled,
                               base::CancellationToken cancellation = {}) override;
  base::Task<> DeleteAsync(std::optional<std::string> triggerId,
                           base::CancellationToken cancellation = {}) override;

 private:
  // Set up by the constructor with both the relay and the fault mapping.
  application::RelayPort port_;
};

}  // namespace modules::datafactory
