/*
 * Registers the accounting module so that the host's list of hosted modules and a request for the
 * concrete type lead to the same object. The module is constructed in one place, the IHostedModule
 * factory, and the last registration looks it up in that list instead of building another. The
 * factories run against the provider, so the host services and the navigator factory must be
 * registered by the time the module is resolved.
 */
#include "modules/accounting/screens/AccountingModuleRegistration.h"

#include "base/Exceptions.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "base/TimeProvider.h"
#include "host/composition/IHostedModule.h"
#include "modules/accounting/contracts/hosting/IAccountingHostServices.h"
#include "modules/accounting/contracts/hosting/IAccountingPermissions.h"
#include "modules/accounting/screens/AccountingHostedModule.h"
#include "modules/accounting/services/AccountingUseCases.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::accounting {

base::ServiceCollection& AccountingModuleRegistration::AddAccountingModule(
    base::ServiceCollection& services) {
  services.TryAddSingleton<AccountingUseCases>(
      [](base::ServiceProvider& provider) { return AccountingUseCases::Resolve(provider); });
  services.TryAddSingleton<base::TimeProvider>(base::TimeProvider::System());
  services.TryAddEnumerable<host::IHostedModule, AccountingHostedModule>(
      [](base::ServiceProvider& provider) -> std::shared_ptr<host::IHostedModule> {
        auto permissions = std::make_shared<AccountingHostedModule::PermissionsList>(
            provider.GetServices<IAccountingPermissions>());
        // The navigator factory is registered as a shared std::function and is dereferenced here.
        // The frame dispatcher is the one service asked for as optional, so the module may be
        // built with a null one.
        return std::make_shared<AccountingHostedModule>(
            provider.GetRequiredService<AccountingUseCases>(),
            provider.GetRequiredService<IAccountingHostServices>(),
            *provider.GetRequiredService<AccountingHostedModule::NavigatorFactory>(),
            provider.GetRequiredService<base::TimeProvider>(), permissions, nullptr,
            provider.GetService<tirsane::FrameDispatcher>());
      });
  services.TryAddSingleton<AccountingHostedModule>(
      [](base::ServiceProvider& provider) -> std::shared_ptr<AccountingHostedModule> {
        // Having two accounting modules is an error, not a choice of the first, and having none is
        // an error too. The cast shares ownership with the hosted module, so both registrations
        // keep one object alive.
        std::shared_ptr<AccountingHostedModule> found;
        for (const auto& module : provider.GetServices<host::IHostedModule>())
          if (auto accounting = std::dynamic_pointer_cast<AccountingHostedModule>(module)) {
            if (found)
              throw base::InvalidOperationException("More than one accounting module is registered.");
            found = accounting;
          }
        if (!found) throw base::InvalidOperationException("No accounting module is registered.");
        return found;
      });
  return services;
}

}  // namespace modules::accounting
