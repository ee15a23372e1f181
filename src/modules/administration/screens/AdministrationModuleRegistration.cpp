/*
 * Registers Administration with the service collection: its services, the edition options, the
 * hosted module and the settings contributor. A repeated call for the same edition is accepted,
 * while one for another edition is refused. That check comes first, so a refused call leaves the
 * collection as it was.
 */
#include "modules/administration/screens/AdministrationModuleRegistration.h"

#include <memory>
#include <string>

#include "base/Exceptions.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "host/settings/ISettingsContributor.h"
#include "host/settings/SettingsNavigator.h"
#include "host/settings/SettingsStore.h"
#include "modules/administration/contracts/AdministrationOptions.h"
#include "modules/administration/contracts/OpenedEnvironment.h"
#include "modules/administration/screens/AdministrationHostedModule.h"
#include "modules/administration/screens/AdministrationSettings.h"
#include "modules/administration/services/AdministrationServiceRegistration.h"
#include "modules/administration/services/AdministrationSession.h"
#include "modules/administration/services/EnvironmentContext.h"
#include "modules/administration/services/EnvironmentsService.h"
#include "modules/administration/services/HubSources.h"
#include "modules/administration/services/SecurityService.h"

namespace modules::administration {

namespace {

// Used for the conflict message; whatever is not Factory is named Customer.
std::string EditionName(AdministrationEdition edition) {
  return edition == AdministrationEdition::Factory ? "Factory" : "Customer";
}

}  // namespace

base::ServiceCollection& AdministrationModuleRegistration::AddAdministrationModule(
    base::ServiceCollection& services, AdministrationEdition edition) {
  for (const auto& descriptor : services.Descriptors()) {
    if (descriptor.ServiceType != typeid(AdministrationOptions)) continue;
    // Only an unkeyed, ready-made instance can be compared, since options built by a factory have
    // no edition to read yet. After Factory, a call for Customer throws and a second call for
    // Factory goes on.
    if (descriptor.IsReadyInstance() && !descriptor.Key) {
      // The cast relies on the ServiceType test above, which established what the instance is.
      const auto& registered = *std::static_pointer_cast<AdministrationOptions>(descriptor.Instance);
      if (registered.Edition != edition)
        throw base::InvalidOperationException(
            "Administration is already registered as the " + EditionName(registered.Edition) +
            " edition; this call asked for " + EditionName(edition) + ". An install has one edition.");
    }
    // The first descriptor of this type settles the question; later ones are not looked at.
    break;
  }
  AdministrationServiceRegistration::AddAdministrationServices(services);
  services.TryAddSingleton<AdministrationOptions>(
      std::make_shared<AdministrationOptions>(AdministrationOptions{edition}));
  services.TryAddEnumerable<host::IHostedModule, AdministrationHostedModule>(
      [](base::ServiceProvider& provider) -> std::shared_ptr<host::IHostedModule> {
        // The required lookups cover what the module's constructor insists on; the last three use
        // GetService because the module accepts null for them.
        return std::make_shared<AdministrationHostedModule>(
            provider.GetRequiredService<AdministrationOptions>(),
            provider.GetRequiredService<EnvironmentsService>(),
            provider.GetRequiredService<AdministrationSession>(),
            provider.GetRequiredService<EnvironmentContext>(), provider.GetRequiredService<SecurityService>(),
            provider.GetRequiredService<HubSources>(), provider.GetService<host::SettingsStore>(),
            provider.GetService<host::SettingsNavigator>(), provider.GetService<OpenedEnvironment>());
      });
  services.TryAddEnumerable<host::ISettingsContributor, AdministrationSettings>();
  // The rail entry and the concrete module are one instance.
  services.TryAddSingleton<AdministrationHostedModule>(
      [](base::ServiceProvider& provider) -> std::shared_ptr<AdministrationHostedModule> {
        // Searches the hosted modules instead of constructing one, because a second module would
        // have its own shell and application. The result is null when no hosted module has this
        // type.
        for (const auto& module : provider.GetServices<host::IHostedModule>())
          if (auto administration = std::dynamic_pointer_cast<AdministrationHostedModule>(module))
            return administration;
        return nullptr;
      });
  return services;
}

}  // namespace modules::administration
