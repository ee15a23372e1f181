/*
 * Registers the haulage services with a host's collection by handing over factories, so nothing is
 * built until a provider asks for it. The hosted module's factory pulls the use-case bundle and
 * the optional collaborators from the provider. A second registration finds that same module under
 * its concrete type, and the remaining ones supply defaults for settings, party editors and the
 * ledger.
 */
#include "modules/haulvane/screens/HaulvaneModuleRegistration.h"

#include "base/Exceptions.h"
#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "host/composition/IHostedModule.h"
#include "host/settings/ISettingsContributor.h"
#include "host/settings/SettingsStore.h"
#include "modules/haulvane/contracts/ports/IPostingLedger.h"
#include "modules/haulvane/screens/HaulvaneHostedModule.h"
#include "modules/haulvane/screens/hosting/IPartyEditors.h"
#include "modules/haulvane/screens/settings/HaulvaneSettings.h"
#include "modules/haulvane/screens/settings/SettingsPostingLedger.h"
#include "modules/haulvane/services/HaulvaneMapTiles.h"
#include "modules/haulvane/services/HaulvaneUseCases.h"
#include "modules/haulvane/services/YardSelection.h"
#include "tirsane/scene/FrameDispatcher.h"

namespace modules::haulvane {

base::ServiceCollection* HaulvaneModuleRegistration::AddHaulvaneModule(base::ServiceCollection* services) {
  // The null check comes before the dereference; the returned pointer is the caller's own
  // collection, so calls can be chained.
  if (services == nullptr) throw base::ArgumentNullException("services");
  return &AddHaulvaneModule(*services);
}

base::ServiceCollection& HaulvaneModuleRegistration::AddHaulvaneModule(base::ServiceCollection& services) {
  services.TryAddSingleton<HaulvaneUseCases>(
      [](base::ServiceProvider& provider) { return HaulvaneUseCases::FromServices(&provider); });
  services.TryAddSingleton<YardSelection>(
      [](base::ServiceProvider&) { return std::make_shared<YardSelection>(); });
  services.TryAddEnumerable<host::IHostedModule, HaulvaneHostedModule>(
      [](base::ServiceProvider& provider) -> std::shared_ptr<host::IHostedModule> {
        // The bundle is required, while the dispatcher, party editors and map tiles are asked for
        // as optional services.
        return std::make_shared<HaulvaneHostedModule>(
            provider.GetRequiredService<HaulvaneUseCases>(), provider.GetService<tirsane::FrameDispatcher>(),
            provider.GetService<IPartyEditors>(), provider.GetService<HaulvaneMapTiles>());
      });
  // Looks the module up among the hosted modules instead of building it, so the host and a caller
  // asking for the concrete type share one instance, with one shell and one tracker.
  services.TryAddSingleton<HaulvaneHostedModule>(
      [](base::ServiceProvider& provider) -> std::shared_ptr<HaulvaneHostedModule> {
        std::shared_ptr<HaulvaneHostedModule> found;
        for (const auto& module : provider.GetServices<host::IHostedModule>())
          if (auto haulvane = std::dynamic_pointer_cast<HaulvaneHostedModule>(module)) {
            // Two matches throw rather than letting registration order decide which module is
            // meant.
            if (found) throw base::InvalidOperationException("More than one haulage module is registered.");
            found = haulvane;
          }
        if (!found) throw base::InvalidOperationException("No haulage module is registered.");
        return found;
      });
  services.TryAddEnumerable<host::ISettingsContributor, HaulvaneSettings>();
  services.TryAddSingleton<IPartyEditors>(std::static_pointer_cast<IPartyEditors>(NoPartyEditors::Instance()));
  services.TryAddSingleton<IPostingLedger>([](base::ServiceProvider& provider) -> std::shared_ptr<IPostingLedger> {
    return std::make_shared<SettingsPostingLedger>(provider.GetService<host::SettingsStore>());
  });
  return services;
}

}  // namespace modules::haulvane
