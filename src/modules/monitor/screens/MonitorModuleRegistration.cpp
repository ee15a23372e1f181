/*
 * Registers the monitor module and its settings contributor with the service collection, and makes
 * the module reachable both as a hosted module and by its own type.
 */
#include "modules/monitor/screens/MonitorModuleRegistration.h"

#include "base/Exceptions.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "base/TimeProvider.h"
#include "host/composition/IHostedModule.h"
#include "host/settings/ISettingsContributor.h"
#include "host/settings/SettingsNavigator.h"
#include "host/settings/SettingsStore.h"
#include "modules/monitor/contracts/IFaultCommands.h"
#include "modules/monitor/contracts/IFaultRetention.h"
#include "modules/monitor/contracts/IFaultStoreReads.h"
#include "modules/monitor/screens/MonitorHostedModule.h"
#include "modules/monitor/screens/MonitorSettingsContributor.h"

namespace modules::monitor {

base::ServiceCollection& MonitorModuleRegistration::AddMonitorModule(base::ServiceCollection& services) {
  // A clock registered earlier stays in place, so a host that wants another one must add it before
  // this call.
  services.TryAddSingleton<base::TimeProvider>(base::TimeProvider::System());
  services.TryAddEnumerable<host::IHostedModule, MonitorHostedModule>(
      [](base::ServiceProvider& provider) -> std::shared_ptr<host::IHostedModule> {
        // The fault ports and the clock are required; retention, the settings store and the
        // navigator may be absent. Without either of the first two of those, the module makes no
        // settings binding.
        return std::make_shared<MonitorHostedModule>(
            provider.GetRequiredService<IFaultStoreReads>(), provider.GetRequiredService<IFaultCommands>(),
            provider.GetRequiredService<base::TimeProvider>(), nullptr,
            provider.GetService<IFaultRetention>(), provider.GetService<host::SettingsStore>(), std::nullopt,
            provider.GetService<host::SettingsNavigator>());
      });
  services.TryAddEnumerable<host::ISettingsContributor, MonitorSettingsContributor>();
  services.TryAddSingleton<MonitorHostedModule>(
      [](base::ServiceProvider& provider) -> std::shared_ptr<MonitorHostedModule> {
        // Finds the module among the hosted ones instead of building another, since a second
        // instance would have its own pages, counters and pending work.
        for (const auto& module : provider.GetServices<host::IHostedModule>())
          if (auto monitor = std::dynamic_pointer_cast<MonitorHostedModule>(module)) return monitor;
        return nullptr;
      });
  return services;
}

}  // namespace modules::monitor
