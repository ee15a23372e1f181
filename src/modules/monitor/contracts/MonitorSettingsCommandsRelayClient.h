#pragma once

#include <memory>

#include "application/relay/RelayClient.h"
#include "application/relay/RelayPort.h"
#include "modules/monitor/contracts/IMonitorSettingsCommands.h"

namespace modules::monitor {

// IMonitorSettingsCommands over the relay; the install's refusal arrives as FaultRefusedException.
// It also keeps the serialiser of AlertThreshold, which the settings port carries.
class MonitorSettingsCommandsRelayClient final : public IMonitorSettingsCommands {
 public:
  explicit MonitorSettingsCommandsRelayClient(std::shared_ptr<application::RelayClient> relay);

  base::Task<std::optional<base::TimeSpan>> GetRetentionAsync(base::CancellationToken cancellation) override;
  base::Task<> SetRetentionAsync(base::TimeSpan retention, base::CancellationToken cancellation) override;

 private:
  struct Types;
  static const Types& Resolved();

  application::RelayPort port_;
};

}  // namespace modules::monitor
