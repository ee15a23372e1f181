/*
 * Checks what the administration registrations put into a service collection and what a provider
 * built from it then resolves. Services registered alone resolve the seven platform interfaces to
 * one NoPlatform, while the client registration or BindPlatform moves them to one
 * PlatformAdminStore made by the platform factory. The helpers compare object identity, count
 * descriptors per type and count factory calls. Order matters in these tests: the collection is
 * filled first, then the provider is built, and the factory runs when the store is first resolved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <typeindex>

#include "base/ServiceProvider.h"
#include "modules/administration/contracts/IAdminNotifier.h"
#include "modules/administration/contracts/IEnvironmentMemory.h"
#include "modules/administration/contracts/NoPlatform.h"
#include "modules/administration/contracts/NoSignIn.h"
#include "modules/administration/services/AccessService.h"
#include "modules/administration/services/AdministrationClientRegistration.h"
#include "modules/administration/services/AdministrationServiceRegistration.h"
#include "modules/administration/services/AdministrationSession.h"
#include "modules/administration/services/CompanyService.h"
#include "modules/administration/services/EnvironmentContext.h"
#include "modules/administration/services/EnvironmentsService.h"
#include "modules/administration/services/HubSources.h"
#include "modules/administration/services/PlatformAdminStore.h"
#include "modules/administration/services/SecurityService.h"

namespace modules::administration {
namespace {

// The seven platform interfaces resolved as their common object.
std::vector<const void*> PlatformObjects(base::ServiceProvider& provider) {
  // Casting to const void* yields the address of the complete object. Pointers to different
  // interfaces of one object can hold different addresses, so comparing them directly could report
  // two objects where there is one. The results serve for comparison and are not dereferenced.
  return {dynamic_cast<const void*>(provider.GetRequiredService<IPlatformStatus>().get()),
          dynamic_cast<const void*>(provider.GetRequiredService<IEnvironmentAdmin>().get()),
          dynamic_cast<const void*>(provider.GetRequiredService<IAdminDirectory>().get()),
          dynamic_cast<const void*>(provider.GetRequiredService<IApiKeys>().get()),
          dynamic_cast<const void*>(provider.GetRequiredService<ISecurityAdmin>().get()),
          dynamic_cast<const void*>(provider.GetRequiredService<ICompanyProfile>().get()),
          dynamic_cast<const void*>(provider.GetRequiredService<IAccessGroupsAdmin>().get())};
}

// Makes a factory that counts its own runs. The counter is captured as a pointer, so it must
// outlive every provider that may still call the factory; null means no counting.
AdministrationClientRegistration::PlatformFactory Platform(int* calls = nullptr) {
  return [calls](base::ServiceProvider&) {
    if (calls) ++*calls;
    auto http = std::make_shared<base::http::HttpClient>();
    http->SetBaseAddress("https://platform.test/api/");
    return http;
  };
}

// Adds each comparison as 0 or 1, so a type registered twice gives 2, which resolving the type
// alone would not reveal.
std::size_t Registrations(const base::ServiceCollection& services, std::type_index type) {
  std::size_t count = 0;
  for (const auto& descriptor : services.Descriptors()) count += descriptor.ServiceType == type;
  return count;
}

TEST(AdministrationRegistration, ServicesAloneBindEveryPlatformInterfaceToOneNoPlatform) {
  base::ServiceCollection services;
  AdministrationServiceRegistration::AddAdministrationServices(services);
  const std::size_t registered = services.Descriptors().size();
  // Registering again must be harmless, because a host may reach this call by more than one path.
  // The descriptor count shows that nothing was appended.
  AdministrationServiceRegistration::AddAdministrationServices(services);
  EXPECT_EQ(services.Descriptors().size(), registered) << "a second call changes nothing";

  auto provider = services.BuildServiceProvider();
  const auto none = provider->GetRequiredService<NoPlatform>();
  for (const void* object : PlatformObjects(*provider))
    EXPECT_EQ(object, dynamic_cast<const void*>(none.get()));
  EXPECT_NE(provider->GetService<HubSources>(), nullptr);
  EXPECT_NE(provider->GetService<EnvironmentsService>(), nullptr);
  EXPECT_NE(provider->GetService<SecurityService>(), nullptr);
  EXPECT_NE(provider->GetService<CompanyService>(), nullptr);
  EXPECT_NE(provider->GetService<AccessService>(), nullptr);
  EXPECT_NE(provider->GetService<EnvironmentContext>(), nullptr);
  EXPECT_NE(provider->GetService<IAdminNotifier>(), nullptr);
  // Without a clock from the host, the shared system clock is bound.
  EXPECT_EQ(provider->GetRequiredService<base::TimeProvider>(), base::TimeProvider::System());

  // Opening works end to end without a platform: NoPlatform gives no edition, and its sentence
  // becomes the detail of the state.
  const SessionState state = provider->GetRequiredService<AdministrationSession>()->OpenAsync().Result();
  EXPECT_EQ(state.Mode, SessionMode::NoEdition);
  EXPECT_EQ(state.Detail, NoPlatform::Sentence);
}

TEST(AdministrationRegistration, TheClientBindsTheSevenInterfacesToOneStore) {
  int factoryCalls = 0;
  base::ServiceCollection services;
  AdministrationClientRegistration::AddAdministrationClient(services, Platform(&factoryCalls));
  auto provider = services.BuildServiceProvider();
  // Registration keeps the factory for later, so a host can register before the things its factory
  // needs exist.
  EXPECT_EQ(factoryCalls, 0) << "nothing made while registering";
  const auto store = provider->GetRequiredService<PlatformAdminStore>();
  for (const void* object : PlatformObjects(*provider))
    EXPECT_EQ(object, dynamic_cast<const void*>(store.get()));
  // The store and the seven interfaces were all resolved by now, yet the client was made once,
  // because they share one store.
  EXPECT_EQ(factoryCalls, 1);
  EXPECT_EQ(store->Address(), "https://platform.test/api/");
  EXPECT_NE(provider->GetService<NoPlatform>(), nullptr) << "still registered as itself";
}

TEST(AdministrationRegistration, BindingTwiceOrAfterTheServicesLeavesOneBindingEach) {
  base::ServiceCollection services;
  AdministrationServiceRegistration::AddAdministrationServices(services);
  // The services have already bound the interfaces to NoPlatform, so this call has to replace
  // those bindings and not add to them.
  AdministrationClientRegistration::BindPlatform(services, Platform());
  int second = 0;
  AdministrationClientRegistration::BindPlatform(services, Platform(&second));
  // One descriptor for the store and one for each of the seven interfaces. A count of 2 would mean
  // that an earlier binding was left beside the new one.
  for (const std::type_index type :
       {std::type_index(typeid(PlatformAdminStore)), std::type_index(typeid(IPlatformStatus)),
        std::type_index(typeid(IEnvironmentAdmin)), std::type_index(typeid(IAdminDirectory)),
        std::type_index(typeid(IApiKeys)), std::type_index(typeid(ISecurityAdmin)),
        std::type_index(typeid(ICompanyProfile)), std::type_index(typeid(IAccessGroupsAdmin))})
    EXPECT_EQ(Registrations(services, type), 1u) << type.name();
  auto provider = services.BuildServiceProvider();
  const auto store = provider->GetRequiredService<PlatformAdminStore>();
  for (const void* object : PlatformObjects(*provider))
    EXPECT_EQ(object, dynamic_cast<const void*>(store.get()));
  // Both bindings resolve to a PlatformAdminStore, so the type cannot tell them apart; the counter
  // given to the second factory alone does.
  EXPECT_EQ(second, 1) << "the second binding's factory made the store";
}

TEST(AdministrationRegistration, KeepsTheHostsOwnSignInAndMemory) {
  // CanSignIn() answers true here, so the last check of the test can tell that the session was
  // given this object.
  class HostSignIn : public ISignIn {
   public:
    bool CanSignIn() const override { return true; }
    base::Task<> SignInAsync(base::CancellationToken) override { return base::Task<>::CompletedTask(); }
  };
  class HostMemory : public IEnvironmentMemory {
   public:
    std::optional<std::string> Recall() const override { return "host"; }
    void Remember(const std::string&) override {}
  };
  auto signIn = std::make_shared<HostSignIn>();
  auto memory = std::make_shared<HostMemory>();
  base::ServiceCollection services;
  // The host's objects go in before the client registration, which has to leave a type alone when
  // it is already registered.
  services.AddSingleton<ISignIn>(signIn);
  services.AddSingleton<IEnvironmentMemory>(memory);
  AdministrationClientRegistration::AddAdministrationClient(services, Platform());
  EXPECT_EQ(Registrations(services, typeid(ISignIn)), 1u);
  EXPECT_EQ(Registrations(services, typeid(IEnvironmentMemory)), 1u);
  auto provider = services.BuildServiceProvider();
  // Comparing the pointers proves that the provider hands out the host's own instance and not
  // another object of the same type.
  EXPECT_EQ(provider->GetRequiredService<ISignIn>(), signIn);
  EXPECT_EQ(provider->GetRequiredService<IEnvironmentMemory>(), memory);
  EXPECT_TRUE(provider->GetRequiredService<AdministrationSession>()->CanSignIn());
}

TEST(AdministrationRegistration, RefusesAMissingPlatformFactory) {
  base::ServiceCollection services;
  // Both entry points have the same signature, so one loop checks that each refuses an empty
  // factory by the same parameter name.
  for (const auto add : {&AdministrationClientRegistration::AddAdministrationClient,
                         &AdministrationClientRegistration::BindPlatform}) {
    try {
      add(services, nullptr);
      ADD_FAILURE() << "registered";
    } catch (const base::ArgumentNullException& e) {
      EXPECT_EQ(e.ParamName(), "platform");
    }
  }
  // The factory is checked before anything is added, so a refused call leaves no half-filled
  // collection behind.
  EXPECT_TRUE(services.Descriptors().empty());
}

}  // namespace
}  // namespace modules::administration
