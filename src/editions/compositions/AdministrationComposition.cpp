#include "editions/compositions/AdministrationComposition.h"

#include <optional>
#include <utility>

#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "base/http/CurlHttpHandler.h"
#include "base/http/HttpClient.h"
#include "editions/InstallSessionSignIn.h"
#include "editions/ProfileEnvironmentMemory.h"
#include "host/composition/CompositionContext.h"
#include "host/install/InstallConnectionStore.h"
#include "host/settings/HostSettingKeys.h"
#include "host/settings/IHostSettingsStore.h"
#include "host/settings/ProfileHostSettings.h"
#include "host/signin/BearerTokenHandler.h"
#include "host/signin/IAccessTokenSource.h"
#include "host/signin/InstallSessionTokens.h"
#include "host/signin/InstallSignIn.h"
#include "host/signin/MsalInstallSession.h"
#include "host/signin/MsalSignInSession.h"
#include "host/signin/SignInProfile.h"
#include "host/signin/UserSignIn.h"
#include "modules/administration/contracts/IEnvironmentMemory.h"
#include "modules/administration/contracts/ISignIn.h"
#include "modules/administration/screens/AdministrationModuleRegistration.h"
#include "modules/administration/services/AdministrationClientRegistration.h"
#include "modules/administration/services/AdministrationServiceRegistration.h"

namespace editions {

namespace {

namespace admin = modules::administration;

// The most one answer of the platform's services may hold: their largest lists are some MB.
constexpr std::size_t MaxPlatformAnswerSize = std::size_t{32} << 20;

std::shared_ptr<base::http::HttpMessageHandler> Network() {
  return std::make_shared<base::http::CurlHttpHandler>();
}

}  // namespace

std::function<std::shared_ptr<base::http::HttpClient>(base::ServiceProvider&)>
AdministrationComposition::PlatformClients(std::string address, Pipeline pipeline) {
  return [address = std::move(address), pipeline = std::move(pipeline)](base::ServiceProvider& provider) {
    auto client = std::make_shared<base::http::HttpClient>(pipeline(provider));
    client->SetBaseAddress(address);
    client->SetMaxResponseContentSize(MaxPlatformAnswerSize);
    return client;
  };
}

host::ModuleComposition::RegisterFunction AdministrationComposition::Register() {
  return [](base::ServiceCollection& services, const host::CompositionContext& context) {
    admin::AdministrationModuleRegistration::AddAdministrationModule(services,
                                                                     admin::AdministrationEdition::Customer);
    auto hostSettings =
        context.HostSettings ? context.HostSettings : host::ProfileHostSettings::For(context.Options);
    // Added after the module's own null memory, so this one is resolved.
    services.AddSingleton<admin::IEnvironmentMemory>(
        std::make_shared<ProfileEnvironmentMemory>(hostSettings));

    // The install the profile is connected to names its platform; plain http to another machine does
    // not count, and the setting decides then.
    if (auto connection = host::InstallConnectionStore::Read(context.Options);
        connection && connection->ApiUrl) {
      if (auto address = host::HostSettingKeys::PlatformAddress(*connection->ApiUrl)) {
        auto session = host::InstallSignIn::SessionFor(services, *connection, context.Options);
        services.AddSingleton<admin::ISignIn>(std::make_shared<InstallSessionSignIn>(session));
        auto tokens = host::InstallSessionTokens::For(session);
        admin::AdministrationClientRegistration::AddAdministrationClient(
            services, PlatformClients(*address, [tokens](base::ServiceProvider&) {
              return std::make_shared<host::BearerTokenHandler>(tokens, Network());
            }));
        return;
      }
    }

    const auto signInSection = host::SignInProfile::Read(context.Options.DataDir);
    const bool signInFile = signInSection.has_value();
    if (signInFile) {
      host::AddUserSignIn(services, *signInSection);
      services.AddSingleton<admin::ISignIn>(
          base::ServiceCollection::Factory<admin::ISignIn>([](base::ServiceProvider& provider) {
            auto session = std::make_shared<host::MsalInstallSession>(
                provider.GetRequiredService<host::MsalSignInSession>());
            return std::make_shared<InstallSessionSignIn>(std::move(session));
          }));
    }
    std::optional<std::string> address;
    if (auto setting = hostSettings->Get(host::HostSettingKeys::PlatformUrl))
      address = host::HostSettingKeys::PlatformAddress(*setting);
    if (!address) {
      admin::AdministrationServiceRegistration::AddAdministrationServices(services);
      return;
    }
    admin::AdministrationClientRegistration::AddAdministrationClient(
        services,
        PlatformClients(
            *address,
            [signInFile](base::ServiceProvider& provider) -> std::shared_ptr<base::http::HttpMessageHandler> {
              if (!signInFile) return Network();
              return std::make_shared<host::BearerTokenHandler>(
                  provider.GetRequiredService<host::IAccessTokenSource>(), Network());
            }));
  };
}

}  // namespace editions
