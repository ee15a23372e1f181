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
#include "modules/administration/contracts/OpenedEnvironment.h"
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

// The normalised platform address a setting's text names, or none.
std::optional<std::string> PlatformAddressOf(const std::optional<std::string>& text) {
  return text ? host::HostSettingKeys::PlatformAddress(*text) : std::nullopt;
}

std::optional<std::string> SavedIn(const host::SettingsStore& settings) {
  auto value = settings.Get(host::HostSettingKeys::PlatformUrl);
  const auto* text = value ? std::get_if<std::string>(&*value) : nullptr;
  return text ? PlatformAddressOf(*text) : std::nullopt;
}

// Requests on any thread read only the client's own copy of the address. The settings page's store
// (UI thread only) holds an edit before the profile file does, so it is followed from its Changed; the
// subscription is made as the platform store is first made, before the module's page subscribes to the
// same event, so a saved address is followed before the page opens the session again. Without a
// settings page (a composition alone) the profile's setting, which is locked, is read at each request.
admin::PlatformAdminStore::ClientSource FollowSaved(std::shared_ptr<SavedPlatformClient> clients,
                                                    const std::shared_ptr<host::SettingsStore>& settings,
                                                    std::shared_ptr<host::IHostSettingsStore> profile) {
  if (!settings)
    return [clients = std::move(clients), profile = std::move(profile)] {
      clients->Follow(PlatformAddressOf(profile->Get(host::HostSettingKeys::PlatformUrl)));
      return clients->Current();
    };
  clients->Follow(SavedIn(*settings));
  std::weak_ptr<host::SettingsStore> weakSettings = settings;
  std::weak_ptr<SavedPlatformClient> weakClients = clients;
  // Unscoped: the handler lives as long as the store, and holds neither.
  settings->Changed().Subscribe([weakSettings, weakClients] {
    auto store = weakSettings.lock();
    auto followed = weakClients.lock();
    if (store && followed) followed->Follow(SavedIn(*store));
  });
  return [clients = std::move(clients)] { return clients->Current(); };
}

// The platform address an offline profile names, the install's or the one saved (followed as the
// platform store follows it); nothing is ever sent to it.
admin::NoPlatform::AddressSource NamedAddress(std::optional<std::string> installs,
                                              const std::shared_ptr<host::SettingsStore>& settings,
                                              std::shared_ptr<host::IHostSettingsStore> profile) {
  if (installs) return [installs] { return installs; };
  // Only the address is followed: an offline profile makes no client.
  auto saved = std::make_shared<SavedPlatformClient>(
      [](const std::string&) -> std::shared_ptr<base::http::HttpClient> { return nullptr; });
  auto follow = FollowSaved(saved, settings, std::move(profile));
  return [saved, follow = std::move(follow)] {
    follow();
    return saved->Address();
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
    services.AddSingleton<admin::OpenedEnvironment>(std::make_shared<admin::OpenedEnvironment>(
        admin::OpenedEnvironment{host::HaulvaneDataApi::Environment(context)}));

    // The install the profile is connected to names its platform; plain http to another machine does
    // not count, and the setting decides then.
    auto connection = host::InstallConnectionStore::Read(context.Options);
    const auto installs = connection && connection->ApiUrl
                              ? host::HostSettingKeys::PlatformAddress(*connection->ApiUrl)
                              : std::nullopt;

    // An isolated profile reaches no install and no platform: neither the stored connection nor the
    // saved address is contacted, and the module says why in the words the offline modules use, naming
    // the platform the profile would call.
    if (!context.Options.ReachesRemote()) {
      services.Replace<admin::NoPlatform>(base::ServiceCollection::Factory<admin::NoPlatform>(
          [installs, hostSettings,
           sentence = "Offline: " + host::HaulvaneDataApi::OfflineReason(context.Options) +
                      "."](base::ServiceProvider& provider) {
            return std::make_shared<admin::NoPlatform>(
                sentence, NamedAddress(installs, provider.GetService<host::SettingsStore>(), hostSettings));
          }));
      return;
    }

    if (installs) {
      auto session = host::InstallSignIn::SessionFor(services, *connection, context.Options);
      services.AddSingleton<admin::ISignIn>(std::make_shared<InstallSessionSignIn>(session));
      auto tokens = host::InstallSessionTokens::For(session);
      admin::AdministrationClientRegistration::AddAdministrationClient(
          services, PlatformClients(*installs, [tokens](base::ServiceProvider&) {
            return std::make_shared<host::BearerTokenHandler>(tokens, Network());
          }));
      return;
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
              [handler](const std::string& address) { return PlatformClient(address, handler); });
          return std::make_shared<admin::PlatformAdminStore>(
              FollowSaved(std::move(clients), provider.GetService<host::SettingsStore>(), hostSettings),
              admin::NoPlatform::Sentence);
        });
  };
}

}  // namespace editions
