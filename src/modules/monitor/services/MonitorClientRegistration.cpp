/*
 * Wires the Monitor contracts for a process that reaches them through a relay. The ports go in
 * first, then factories that resolve those ports and wrap them in adapters. Nothing is resolved
 * here, so the adapters come into being only when a provider runs the factories.
 */
#include "modules/monitor/services/MonitorClientRegistration.h"

#include "base/ServiceProvider.h"
#include "modules/monitor/services/FaultStoreThroughUseCases.h"
#include "modules/monitor/services/MonitorRelayRegistration.h"
#include "modules/monitor/services/SettingsThroughUseCases.h"

namespace modules::monitor {

base::ServiceCollection& MonitorClientRegistration::AddMonitorClient(
    base::ServiceCollection& services, std::shared_ptr<application::RelayClient> relay) {
  // The relay has no further use here, so it is moved on. The callee checks it for null before its
  // first add, so a null relay throws with the collection still unchanged.
  MonitorRelayRegistration::AddRelayedMonitorPorts(services, std::move(relay));
  services.AddSingleton<IFaultStore>([](base::ServiceProvider& provider) -> std::shared_ptr<IFaultStore> {
    return std::make_shared<FaultStoreThroughUseCases>(provider.GetRequiredService<IFaultStoreReads>(),
                                                       provider.GetRequiredService<IFaultIngest>(),
                                                       provider.GetRequiredService<IFaultCommands>());
  });
  // This adapter and the one below are separate objects, but both resolve the same settings port
  // and so act on the same settings.
  services.AddSingleton<IFaultRetention>(
      [](base::ServiceProvider& provider) -> std::shared_ptr<IFaultRetention> {
        return std::make_shared<SettingsThroughUseCases>(
            provider.GetRequiredService<IMonitorSettingsCommands>());
      });
  services.AddSingleton<IAlertThresholdStore>(
      [](base::ServiceProvider& provider) -> std::shared_ptr<IAlertThresholdStore> {
        return std::make_shared<SettingsThroughUseCases>(
            provider.GetRequiredService<IMonitorSettingsCommands>());
      });
  return services;
}

}  // namespace modules::monitor
