/*
 * Builds the sign-in options of an install and of the company finder, and puts an install's
 * session into the service collection. Both sets of options pass through Cached, so for the same
 * app options they name one cache file and one keychain service and differ only in client,
 * authority and scopes. SessionFor reuses the registered session when it suits, and otherwise
 * builds one from the connection and hands it to Register.
 */
#include "host/signin/InstallSignIn.h"

#include <filesystem>

#include "base/Exceptions.h"
#include "base/ServiceCollection.h"
#include "host/install/InstallConnectionStore.h"
#include "host/signin/InstallSessionTokens.h"
#include "host/signin/MsalInstallSession.h"
#include "host/signin/MsalSignInSession.h"

namespace host {

namespace {

// The tenant is appended directly to the result, so "host" and "host/" must both give
// "host/tenant".
std::string InstanceWithSlash(std::string instance) {
  if (!instance.ends_with('/')) instance += '/';
  return instance;
}

}  // namespace

SignInOptions InstallSignIn::Cached(const HaulvaneAppOptions& options, std::string clientId,
                                    std::string authority, std::vector<std::string> scopes) {
  SignInOptions signIn;
  signIn.ClientId = std::move(clientId);
  signIn.Authority = std::move(authority);
  signIn.Scopes = std::move(scopes);
  signIn.ClientName = "Quarnix";
  signIn.CacheDirectory = InstallConnectionStore::FolderFor(options);
  signIn.CacheFileName = std::string(CacheFileName);
  signIn.KeychainService = "com.quarnix.tokencache";
  if (options.Isolated) {
    // An isolated run gets its own keychain service, named after the last folder of its data
    // directory: "/tmp/run7/" gives "com.quarnix.tokencache.run7". Trailing slashes go first
    // because filename() of a path that ends in one is empty.
    std::string dataDir = options.DataDir;
    while (dataDir.size() > 1 && (dataDir.ends_with('/'))) dataDir.pop_back();
    signIn.KeychainService += "." + std::filesystem::path(dataDir).filename().string();
  }
  return signIn;
}

SignInOptions InstallSignIn::Options(const InstallConnection& connection, const HaulvaneAppOptions& options,
                                     const SignInSettings& settings) {
  return Cached(options, connection.SignInClientId,
                InstanceWithSlash(settings.Instance) + connection.TenantId, connection.Scopes);
}

SignInOptions InstallSignIn::FindOptions(const HaulvaneAppOptions& options, const SignInSettings& settings) {
  std::vector<std::string> scopes = {"api://" + settings.FinderClientId + "/Installs.Read"};
  return Cached(options, settings.FinderClientId, InstanceWithSlash(settings.Instance) + "organizations",
                std::move(scopes));
}

void InstallSignIn::Register(base::ServiceCollection& services, std::shared_ptr<MsalSignInSession> session) {
  base::ThrowIfNull(session, "session");
  Register(services,
           std::shared_ptr<IInstallSession>(std::make_shared<MsalInstallSession>(std::move(session))));
}

void InstallSignIn::Register(base::ServiceCollection& services, std::shared_ptr<IInstallSession> session) {
  base::ThrowIfNull(session, "session");
  services.AddSingleton<IInstallSession>(session);
  services.AddSingleton<IAccessTokenSource>(InstallSessionTokens::For(session));
  if (auto signIn = session->SignInSession()) services.AddSingleton<MsalSignInSession>(signIn);
}

std::shared_ptr<IInstallSession> InstallSignIn::SessionFor(base::ServiceCollection& services,
                                                           const InstallConnection& connection,
                                                           const HaulvaneAppOptions& options,
                                                           const SignInSettings& settings) {
  const auto& descriptors = services.Descriptors();
  // Goes from the newest registration back and stops at the first unkeyed install session,
  // whatever it turns out to be; older ones aren't considered.
  for (auto it = descriptors.rbegin(); it != descriptors.rend(); ++it) {
    if (it->ServiceType != typeid(IInstallSession) || it->Key) continue;
    if (it->IsReadyInstance()) {
      // The cast relies on the instance having been stored as an IInstallSession pointer, the type
      // Register adds it under.
      auto session = std::static_pointer_cast<IInstallSession>(it->Instance);
      // Another kind of session, or one not built yet, isn't returned: a new one is registered
      // after it.
      if (std::dynamic_pointer_cast<MsalInstallSession>(session)) return session;
    }
    break;
  }
  auto session = std::make_shared<MsalInstallSession>(
      std::make_shared<MsalSignInSession>(Options(connection, options, settings)));
  Register(services, std::shared_ptr<IInstallSession>(session));
  return session;
}

}  // namespace host
