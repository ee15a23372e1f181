/*
 * Adds the Monitor toolset to the sources that offer tools to agents, along with the clock it
 * needs.
 */
#include "modules/monitor/tools/MonitorAgentToolRegistration.h"

#include "base/ServiceProvider.h"
#include "modules/monitor/tools/MonitorToolset.h"

namespace modules::monitor {

base::ServiceCollection& MonitorAgentToolRegistration::AddMonitorAgentTools(
    base::ServiceCollection& services) {
  // A clock registered earlier stays in place, so a host can supply its own by adding it before
  // this call.
  services.TryAddSingleton<base::TimeProvider>(base::TimeProvider::System());
  services.TryAddEnumerable<application::IAgentToolSource, MonitorToolset>(
      [](base::ServiceProvider& provider) -> std::shared_ptr<application::IAgentToolSource> {
        // The two ports are not added here; they must be registered by the time this factory runs.
        return std::make_shared<MonitorToolset>(provider.GetRequiredService<IFaultStoreReads>(),
                                                provider.GetRequiredService<IFaultCommands>(),
                                                provider.GetRequiredService<base::TimeProvider>());
      });
  return services;
}

}  // namespace modules::monitor
