/*
 * Creates the four relay clients that stand behind the Monitor ports and registers each under its
 * interface, so consumers depend on the contract and not on the relay.
 */
#include "modules/monitor/services/MonitorRelayRegistration.h"

#include "modules/monitor/contracts/FaultCommandsRelayClient.h"
#include "modules/monitor/contracts/FaultIngestRelayClient.h"
#include "modules/monitor/contracts/FaultStoreReadsRelayClient.h"
#include "modules/monitor/contracts/MonitorSettingsCommandsRelayClient.h"

namespace modules::monitor {

base::ServiceCollection& MonitorRelayRegistration::AddRelayedMonitorPorts(
    base::ServiceCollection& services, std::shared_ptr<application::RelayClient> relay) {
  // Checked before the first add, so a failure leaves no half-registered set of ports.
  base::ThrowIfNull(relay, "relay");
  // The pointer is copied, not moved, because the clients below need it too; all four share one
  // RelayClient.
  services.AddSingleton<IFaultCommands>(std::make_shared<FaultCommandsRelayClient>(relay));
  services.AddSingleton<IFaultIngest>(std::make_shared<FaultIngestRelayClient>(relay));
  services.AddSingleton<IFaultStoreReads>(std::make_shared<FaultStoreReadsRelayClient>(relay));
  services.AddSingleton<IMonitorSettingsCommands>(
      std::make_shared<MonitorSettingsCommandsRelayClient>(relay));
  return services;
}

}  // namespace modules::monitor
