/*
 * Registers the Communications module, its views and its settings contributor with the service
 * collection. The module is registered as one of the host's modules and also under its own type,
 * where a lookup finds the instance among the hosted ones instead of building another. Its
 * services are resolved only when the factory runs, so they may be registered after this call.
 */
#include "modules/communications/screens/CommunicationsModuleRegistration.h"

#include "base/Exceptions.h"
#include "base/ServiceProvider.h"
#include "base/TimeProvider.h"
#include "base/logging/ILogger.h"
#include "base/logging/ILoggerFactory.h"
#include "host/composition/IHostedModule.h"
#include "host/settings/ISettingsContributor.h"
#include "host/settings/SettingsNavigator.h"
#include "host/settings/SettingsStore.h"
#include "modules/communications/contracts/IChannelCommands.h"
#include "modules/communications/contracts/IChannelStore.h"
#include "modules/communications/contracts/IMessageCommands.h"
#include "modules/communications/contracts/IMessageStore.h"
#include "modules/communications/contracts/ISettingsCommands.h"
#include "modules/communications/contracts/ISettingsStore.h"
#include "modules/communications/screens/CommunicationsHostedModule.h"
#include "modules/communications/services/CommunicationsSettingsContributor.h"
#include "modules/communications/services/CommunicationsViewRegistration.h"
#include "modules/communications/services/MessageLogService.h"
#include "modules/communications/services/OverviewService.h"
#include "modules/communications/services/ReportingService.h"
#include "tirsane/scene/IFileDialogService.h"
#include "tirsane/shell/ShellDescription.h"

namespace modules::communications {

base::ServiceCollection& CommunicationsModuleRegistration::AddCommunicationsModule(
    base::ServiceCollection& services) {
  CommunicationsViewRegistration::AddCommunicationsViews(services);
  // The factory passes on whatever the provider returns, null included. The module's constructor
  // decides what that means: a missing one of the first seven arguments throws
  // ArgumentNullException, while a later one only switches a feature off.
  services.TryAddEnumerable<host::IHostedModule, CommunicationsHostedModule>(
      [](base::ServiceProvider& provider) {
        // Stays null when no logger factory is registered, and the module then runs without
        // logging.
        std::shared_ptr<base::ILogger> logger;
        if (auto loggers = provider.GetService<base::ILoggerFactory>())
          logger = loggers->CreateLogger("Quarnix.Communications");
        return std::make_shared<CommunicationsHostedModule>(
            provider.GetService<OverviewService>(), provider.GetService<IMessageStore>(),
            provider.GetService<IChannelStore>(), provider.GetService<IChannelCommands>(),
            provider.GetService<MessageLogService>(), provider.GetService<IMessageCommands>(),
            provider.GetService<ReportingService>(), provider.GetService<tirsane::ShellDescription>(),
            provider.GetService<tirsane::IFileDialogService>(), provider.GetService<ISettingsStore>(),
            provider.GetService<ISettingsCommands>(), provider.GetService<host::SettingsStore>(),
            std::move(logger), provider.GetService<base::TimeProvider>(),
            provider.GetService<host::SettingsNavigator>());
      });
  services.TryAddEnumerable<host::ISettingsContributor, CommunicationsSettingsContributor>();
  // Making a second module here would give its user a shell and pages the host never shows, so
  // this one searches the host's list and returns the same shared instance.
  services.TryAddSingleton<CommunicationsHostedModule>([](base::ServiceProvider& provider) {
    std::shared_ptr<CommunicationsHostedModule> found;
    for (const auto& module : provider.GetServices<host::IHostedModule>()) {
      auto candidate = std::dynamic_pointer_cast<CommunicationsHostedModule>(module);
      // Modules of other types fail the cast and are passed over.
      if (!candidate) continue;
      // The search goes on after a match so that a second one is noticed: it throws instead of
      // letting the order of registration pick the module.
      if (found) throw base::InvalidOperationException("Sequence contains more than one matching element");
      found = std::move(candidate);
    }
    if (!found) throw base::InvalidOperationException("Sequence contains no matching element");
    return found;
  });
  return services;
}

}  // namespace modules::communications
