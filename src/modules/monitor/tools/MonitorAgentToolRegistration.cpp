#include "modules/monitor/tools/MonitorAgentToolRegistration.h"

#include "base/ServiceProvider.h"
#include "modules/monitor/tools/MonitorToolset.h"

namespace modules::monitor {

base::ServiceCollection& MonitorAgentToolRegistration::AddMonitorAgentTools(
    base::ServiceCollection& services) {
  services.TryAddSingleton<host::TimeProvider>(host::TimeProvider::System());
  services.TryAddEnumerable<application::IAgentToolSource, MonitorToolset>(
      [](base::ServiceProvider& provider) -> std::shared_ptr<application::IAgentToolSource> {
        return std::make_shared<MonitorToolset>(provider.GetRequiredService<IFaultStoreReads>(),
                                                provider.GetRequiredService<IFaultCommands>(),
                                                provider.GetRequiredService<host::TimeProvider>());
      });
  return services;
}

}  // namespace modules::monitor
