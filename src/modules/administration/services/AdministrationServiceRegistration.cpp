#include "modules/administration/services/AdministrationServiceRegistration.h"

#include "base/ServiceProvider.h"
#include "base/TimeProvider.h"
#include "modules/administration/contracts/NoAdminNotifier.h"
#include "modules/administration/contracts/NoEnvironmentMemory.h"
#include "modules/administration/contracts/NoHealthSource.h"
#include "modules/administration/contracts/NoPlatform.h"
#include "modules/administration/contracts/NoSignIn.h"
#include "modules/administration/services/AccessService.h"
#include "modules/administration/services/AdministrationSession.h"
#include "modules/administration/services/CompanyService.h"
#include "modules/administration/services/EnvironmentContext.h"
#include "modules/administration/services/EnvironmentsService.h"
#include "modules/administration/services/HubSources.h"
#include "modules/administration/services/SecurityService.h"

namespace modules::administration {
namespace {

// Forwards the interface to the registered NoPlatform. Registering NoPlatform separately for each
// interface would give each its own instance.
template <class TInterface>
void TryAddThroughNoPlatform(base::ServiceCollection& services) {
  services.TryAddSingleton<TInterface>([](base::ServiceProvider& provider) -> std::shared_ptr<TInterface> {
    return provider.GetRequiredService<NoPlatform>();
  });
}

}  // namespace

base::ServiceCollection& AdministrationServiceRegistration::AddAdministrationServices(
    base::ServiceCollection& services) {
  // Registered under its own type because the seven forwarding factories below ask for it by that
  // type. It stays registered, though unused by them, when the interfaces are already bound to a
  // store.
  services.TryAddSingleton<NoPlatform, NoPlatform>();
  TryAddThroughNoPlatform<IPlatformStatus>(services);
  TryAddThroughNoPlatform<IEnvironmentAdmin>(services);
  TryAddThroughNoPlatform<IAdminDirectory>(services);
  TryAddThroughNoPlatform<IApiKeys>(services);
  TryAddThroughNoPlatform<ISecurityAdmin>(services);
  TryAddThroughNoPlatform<ICompanyProfile>(services);
  TryAddThroughNoPlatform<IAccessGroupsAdmin>(services);
  services.TryAddSingleton<IHealthSource, NoHealthSource>();
  services.TryAddSingleton<IAdminNotifier, NoAdminNotifier>();
  services.TryAddSingleton<IEnvironmentMemory, NoEnvironmentMemory>();
  services.TryAddSingleton<ISignIn, NoSignIn>();
  // Built by a factory because the constructor takes a dependency; the health source is the host's
  // if one was registered first, else NoHealthSource.
  services.TryAddSingleton<HubSources>([](base::ServiceProvider& provider) {
    return std::make_shared<HubSources>(provider.GetRequiredService<IHealthSource>());
  });
  services.TryAddSingleton<EnvironmentsService>([](base::ServiceProvider& provider) {
    return std::make_shared<EnvironmentsService>(provider.GetRequiredService<IEnvironmentAdmin>());
  });
  services.TryAddSingleton<SecurityService>([](base::ServiceProvider& provider) {
    return std::make_shared<SecurityService>(provider.GetRequiredService<ISecurityAdmin>());
  });
  services.TryAddSingleton<CompanyService>([](base::ServiceProvider& provider) {
    return std::make_shared<CompanyService>(provider.GetRequiredService<ICompanyProfile>());
  });
  services.TryAddSingleton<AccessService>([](base::ServiceProvider& provider) {
    return std::make_shared<AccessService>(provider.GetRequiredService<IAccessGroupsAdmin>(),
                                           provider.GetRequiredService<IAdminDirectory>());
  });
  // Registers a ready instance instead of a factory. A clock registered earlier is kept, and the
  // session then takes its attempt times from that one.
  services.TryAddSingleton<base::TimeProvider>(base::TimeProvider::System());
  // The session takes ISecurityAdmin directly, not SecurityService, so it shares the binding but
  // does not pass through that service. The argument order must match the constructor's.
  services.TryAddSingleton<AdministrationSession>([](base::ServiceProvider& provider) {
    return std::make_shared<AdministrationSession>(
        provider.GetRequiredService<IPlatformStatus>(), provider.GetRequiredService<ISecurityAdmin>(),
        provider.GetRequiredService<base::TimeProvider>(), provider.GetRequiredService<ISignIn>());
  });
  services.TryAddSingleton<EnvironmentContext>([](base::ServiceProvider& provider) {
    return std::make_shared<EnvironmentContext>(provider.GetRequiredService<IEnvironmentMemory>());
  });
  return services;
}

}  // namespace modules::administration
