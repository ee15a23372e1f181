#include "editions/compositions/AdministrationComposition.h"

#include <optional>
#include <utility>
#include <variant>

#include "base/ServiceCollection.h"
#include "base/ServiceProvider.h"
#include "base/http/CurlHttpHandler.h"
#include "base/http/HttpClient.h"
#include "editions/InstallSessionSignIn.h"
#include "editions/ProfileEnvironmentMemory.h"
#include "editions/SavedPlatformClient.h"
#include "host/composition/CompositionContext.h"
#include "host/data/HaulvaneDataApi.h"
#include "host/install/InstallConnectionStore.h"
#include "host/settings/HostSettingKeys.h"
#include "host/settings/IHostSettingsStore.h"
#include "host/settings/ProfileHostSettings.h"
#include "host/settings/SettingsStore.h"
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
#include "modules/administration/contracts/NoPlatform.h"
#include "modules/administration/screens/AdministrationModuleRegistration.h"
#include "modules/administration/services/AdministrationClientRegistration.h"
#include "modules/administration/services/AdministrationServiceRegistration.h"
#include "modules/administration/services/PlatformAdminStore.h"

namespace editions {

namespace {

namespace admin = modules::administration;

// The most one answer of the platform's services may hold: their largest lists are some MB.
constexpr std::size_t MaxPlatformAnswerSize = std::size_t{32} << 20;

std::shared_ptr<base::http::HttpMessageHandler> Network() {
  return std::make_shared<base::http::CurlHttpHandler>();
}

// The platform address saved in Settings now: the settings page's store once the host composed one
// (it holds an edit before the profile file does), else the profile's host settings.
SavedPlatformClient::Saved SavedAddress(std::weak_ptr<host::SettingsStore> store,
                                        std::shared_ptr<host::IHostSettingsStore> profile) {
  return [store = std::move(store), profile = std::move(profile)]() -> std::optional<std::string> {
    std::optional<std::string> text;
    if (auto settings = store.lock()) {
      if (auto value = settings->Get(host::HostSettingKeys::PlatformUrl))
        if (const auto* saved = std::get_if<std::string>(&*value)) text = *saved;
    } else {
      text = profile->Get(host::HostSettingKeys::PlatformUrl);
    }
    return text ? host::HostSettingKeys::PlatformAddress(*text) : std::nullopt;
  };
}

}  // namespace

std::function<std::shared_ptr<base::http::HttpClient>(base::ServiceProvider&)>
AdministrationComposition::PlatformClients(std::string address, Pipeline pipeline) {
  return [address = std::move(address), pipeline = std::move(pipeline)](base::ServiceProvider& provider) {
    return PlatformClient(address, pipeline(provider));
  };
}

std::shared_ptr<base::http::HttpClient> AdministrationComposition::PlatformClient(
    const std::string& address, std::shared_ptr<base::http::HttpMessageHandler> handler) {
  auto client = std::make_shared<base::http::HttpClient>(std::move(handler));
  client->SetBaseAddress(address);
  client->SetMaxResponseContentSize(MaxPlatformAnswerSize);
  return client;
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

    // An isolated profile reaches no install and no platform: neither the stored connection nor the
    // saved address is contacted, and the module says why in the words the offline modules use.
    if (!context.Options.ReachesRemote()) {
      services.Replace<admin::NoPlatform>(std::make_shared<admin::NoPlatform>(
          "Offline: " + host::HaulvaneDataApi::OfflineReason(context.Options) + "."));
      return;
    }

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
    // The saved address is read again at every request, so one saved in Settings applies at once.
    Pipeline pipeline =
        [signInFile](base::ServiceProvider& provider) -> std::shared_ptr<base::http::HttpMessageHandler> {
      if (!signInFile) return Network();
      return std::make_shared<host::BearerTokenHandler>(
          provider.GetRequiredService<host::IAccessTokenSource>(), Network());
    };
    admin::AdministrationClientRegistration::AddAdministrationStore(
        services, [hostSettings, pipeline = std::move(pipeline)](base::ServiceProvider& provider) {
          auto handler = pipeline(provider);
          auto clients = std::make_shared<SavedPlatformClient>(
              SavedAddress(provider.GetService<host::SettingsStore>(), hostSettings),
              [handler](const std::string& address) { return PlatformClient(address, handler); });
          return std::make_shared<admin::PlatformAdminStore>([clients] { return clients->Current(); },
                                                             admin::NoPlatform::Sentence);
        });
  };
}

}  // namespace editions
