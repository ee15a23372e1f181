#include "host/data/HaulvaneDataApi.h"

#include <chrono>
#include <string>
#include <utility>

#include "application/relay/HttpRelayTransport.h"
#include "application/relay/IRelayTransport.h"
#include "application/relay/RelayClient.h"
#include "base/Exceptions.h"
#include "base/ServiceCollection.h"
#include "base/Text.h"
#include "base/http/CurlHttpHandler.h"
#include "base/http/HttpClient.h"
#include "base/http/Uri.h"
#include "host/data/OfflineRelay.h"
#include "host/install/InstallConnectionStore.h"
#include "host/settings/HostSettingKeys.h"
#include "host/settings/IHostSettingsStore.h"
#include "host/settings/ProfileHostSettings.h"
#include "host/signin/BearerTokenHandler.h"
#include "host/signin/InstallSessionTokens.h"
#include "host/signin/InstallSignIn.h"
#include "host/signin/MsalSignInSession.h"
#include "host/signin/SignInOptions.h"
#include "host/signin/SignInProfile.h"

namespace host {

namespace {

constexpr std::string_view RelayPrefix = "relay/";

// Answers every call with the "unreachable" fault at once, in the profile's own words: there is no
// install to reach, so naming an address or advising a retry would mislead.
class OfflineRelayTransport final : public application::IRelayTransport {
 public:
  explicit OfflineRelayTransport(std::string reason) : reason_(std::move(reason)) {}

  base::Task<application::RelayReply> SendAsync(application::RelayCall, base::CancellationToken) override {
    co_return application::RelayReply::Failed(
        application::RelayFault{"unreachable", Sentence(), std::nullopt, std::nullopt});
  }
  std::string InstallName() const override { return "No install"; }

 private:
  // As the footer says it: "Offline: <reason>."
  std::string Sentence() const {
    std::string sentence = "Offline: " + reason_;
    if (!sentence.ends_with('.')) sentence += '.';
    return sentence;
  }

  std::string reason_;
};

// The instance of the last registration of T, when that registration is a ready instance.
template <class T>
std::shared_ptr<T> ReadyInstance(const base::ServiceCollection& services) {
  const auto& descriptors = services.Descriptors();
  for (auto it = descriptors.rbegin(); it != descriptors.rend(); ++it) {
    if (it->ServiceType != typeid(T) || it->Key) continue;
    return it->IsReadyInstance() ? std::static_pointer_cast<T>(it->Instance) : nullptr;
  }
  return nullptr;
}

std::shared_ptr<IHostSettingsStore> HostSettingsOf(const CompositionContext& context) {
  return context.HostSettings ? context.HostSettings : ProfileHostSettings::For(context.Options);
}

std::string WithOneSlash(std::string address) {
  while (address.ends_with('/')) address.pop_back();
  return address + "/";
}

}  // namespace

std::shared_ptr<application::RelayClient> HaulvaneDataApi::RelayFor(base::ServiceCollection& services,
                                                                    const CompositionContext& context) {
  if (context.Relay) return context.Relay;
  if (auto registered = ReadyInstance<application::RelayClient>(services)) return registered;
  // An isolated profile reaches no install: its stored connection and data address stay unread, and
  // the offline relay says why in the profile's words.
  if (!context.Options.ReachesRemote()) return nullptr;

  if (auto connection = InstallConnectionStore::Read(context.Options)) {
    auto environment = Environment(context);
    // The start flow opens the application without an environment (the admin edition never
    // chooses one there, and an install may list none), so failing the whole composition here would
    // leave such a profile unable to open at all. It opens without a data source instead, and the
    // offline relay carries the sentence that says why.
    if (!environment) return nullptr;
    auto address = WithOneSlash(connection->DataUrl);
    if (!base::http::Uri::TryParseHttp(address))
      throw base::InvalidOperationException("The data address of " + connection->Host + ", '" +
                                            connection->DataUrl + "', is not an http or https address.");
    auto session = InstallSignIn::SessionFor(services, *connection, context.Options);
    return Register(services, InstallSessionTokens::For(session), address, *environment);
  }

  auto dataApiUrl = HostSettingsOf(context)->Get(HostSettingKeys::DataApiUrl);
  if (!dataApiUrl || base::Trim(*dataApiUrl).empty()) return nullptr;
  auto address = HostSettingKeys::PlatformAddress(*dataApiUrl);
  if (!address)
    throw base::InvalidOperationException("host.dataApiUrl is '" + *dataApiUrl +
                                          "': an https address (or http on this machine) is required.");
  auto signIn = SignInProfile::Read(context.Options.DataDir);
  if (!signIn)
    throw base::InvalidOperationException(
        "host.dataApiUrl is set but the profile has no signin.json: the data API answers only a signed-in "
        "user.");
  auto environment = Environment(context);
  if (!environment)
    throw base::InvalidOperationException(
        "host.dataApiUrl is set but no environment is: set host.environment in the profile, or "
        "TIRSANE_ENVIRONMENT.");
  auto session = std::make_shared<MsalSignInSession>(SignInOptions::FromConfiguration(*signIn));
  InstallSignIn::Register(services, session);
  return Register(services, session, *address, *environment);
}

std::shared_ptr<application::RelayClient> HaulvaneDataApi::ClientRelay(base::ServiceCollection& services,
                                                                       const CompositionContext& context) {
  if (auto relay = RelayFor(services, context)) return relay;
  if (auto offline = ReadyInstance<OfflineRelay>(services)) return offline->Relay;

  std::string reason = OfflineReason(context.Options);
  if (context.Options.ReachesRemote())
    if (auto connection = InstallConnectionStore::Read(context.Options))
      reason = NoEnvironmentSentence(connection->Host);
  auto relay = std::make_shared<application::RelayClient>(std::make_shared<OfflineRelayTransport>(reason),
                                                          std::string(OfflineEnvironment));
  services.AddSingleton<OfflineRelay>(std::make_shared<OfflineRelay>(OfflineRelay{relay, std::move(reason)}));
  return relay;
}

std::optional<std::string> HaulvaneDataApi::Environment(const CompositionContext& context) {
  const auto& variables =
      context.Variables && context.Variables->Get ? *context.Variables : ProcessVariables::Process();
  auto value = (*variables.Get)("TIRSANE_ENVIRONMENT");
  // A variable that is set but invalid gives no environment; the setting does not stand in for it.
  if (!value || value->empty()) value = HostSettingsOf(context)->Get(HostSettingKeys::Environment);
  if (!value || !HostSettingKeys::IsValidEnvironment(*value)) return std::nullopt;
  return base::Trim(*value);
}

std::shared_ptr<application::RelayClient> HaulvaneDataApi::Register(
    base::ServiceCollection& services, std::shared_ptr<IAccessTokenSource> tokens,
    const std::string& baseAddress, const std::string& environment) {
  base::ThrowIfNull(tokens, "tokens");
  auto handler = std::make_shared<BearerTokenHandler>(std::move(tokens),
                                                      std::make_shared<base::http::CurlHttpHandler>());
  auto http = std::make_shared<base::http::HttpClient>(std::move(handler));
  http->SetBaseAddress(baseAddress);
  auto transport =
      std::make_shared<application::HttpRelayTransport>(std::move(http), std::string(RelayPrefix));
  auto relay = std::make_shared<application::RelayClient>(std::move(transport), environment);
  services.AddSingleton<application::RelayClient>(relay);
  return relay;
}

std::string HaulvaneDataApi::NoEnvironmentSentence(const std::string& host) {
  return "Connected to " + host + " but no environment is chosen: set " +
         std::string(HostSettingKeys::Environment) + " in the profile, or TIRSANE_ENVIRONMENT.";
}

std::string HaulvaneDataApi::OfflineReason(const HaulvaneAppOptions& options) {
  if (options.ReachesRemote())
    return "not connected to an install: connect to one, or set data.url for a local data API";
  return "this is an isolated profile (--data-dir without --allow-remote)";
}

}  // namespace host
