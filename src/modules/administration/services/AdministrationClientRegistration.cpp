/*
 * Puts one PlatformAdminStore behind the seven platform interfaces. Both public routes, by HTTP
 * client or by finished store, end in BindStore, and the Add methods then fill in the remaining
 * services.
 */
#include "modules/administration/services/AdministrationClientRegistration.h"

#include <utility>

#include "base/Exceptions.h"
#include "base/ServiceProvider.h"
#include "modules/administration/services/AdministrationServiceRegistration.h"
#include "modules/administration/services/PlatformAdminStore.h"

namespace modules::administration {
namespace {

// Resolves the interface through the store's own registration instead of making another store.
// TInterface has to be a base of PlatformAdminStore for the returned pointer to convert.
template <class TInterface>
void Bind(base::ServiceCollection& services) {
  services.Replace<TInterface>([](base::ServiceProvider& provider) -> std::shared_ptr<TInterface> {
    return provider.GetRequiredService<PlatformAdminStore>();
  });
}

}  // namespace

base::ServiceCollection& AdministrationClientRegistration::AddAdministrationClient(
    base::ServiceCollection& services, PlatformFactory platform) {
  BindPlatform(services, std::move(platform));
  return AdministrationServiceRegistration::AddAdministrationServices(services);
}

base::ServiceCollection& AdministrationClientRegistration::BindPlatform(base::ServiceCollection& services,
                                                                        PlatformFactory platform) {
  // Checked here so that a missing factory fails at registration; an empty std::function would
  // otherwise throw only when the store is first resolved.
  if (!platform) throw base::ArgumentNullException("platform");
  // The client factory is moved into the lambda and runs when the store is made, so it can resolve
  // its own dependencies from the provider.
  BindStore(services, [platform = std::move(platform)](base::ServiceProvider& provider) {
    return std::make_shared<PlatformAdminStore>(platform(provider));
  });
  return services;
}

base::ServiceCollection& AdministrationClientRegistration::AddAdministrationStore(
    base::ServiceCollection& services, StoreFactory store) {
  if (!store) throw base::ArgumentNullException("store");
  BindStore(services, std::move(store));
  return AdministrationServiceRegistration::AddAdministrationServices(services);
}

void AdministrationClientRegistration::BindStore(base::ServiceCollection& services, StoreFactory store) {
  // Replace, not a try-add, so the store also wins over null objects registered earlier.
  services.Replace<PlatformAdminStore>(std::move(store));
  Bind<IPlatformStatus>(services);
  Bind<IEnvironmentAdmin>(services);
  Bind<IAdminDirectory>(services);
  Bind<IApiKeys>(services);
  Bind<ISecurityAdmin>(services);
  Bind<ICompanyProfile>(services);
  Bind<IAccessGroupsAdmin>(services);
}

}  // namespace modules::administration
