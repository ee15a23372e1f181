#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/install/InstallConnection.h"
#include "host/launch/HaulvaneAppOptions.h"
#include "host/signin/IInstallSession.h"
#include "host/signin/SignInOptions.h"
#include "host/signin/SignInSettings.h"

namespace base {
class ServiceCollection;
}

namespace host {

// The sign-in options of an install and of the company finder, and the install session's
// registration. Both share one token cache file beside the install connection files.
class InstallSignIn {
 public:
  static constexpr std::string_view CacheFileName = "quarnix_token_cache.bin";

  static SignInOptions Options(const InstallConnection& connection, const HaulvaneAppOptions& options,
                               const SignInSettings& settings = {});
  // Any work account of any organisation, to list its companies.
  static SignInOptions FindOptions(const HaulvaneAppOptions& options, const SignInSettings& settings = {});
  static SignInOptions Cached(const HaulvaneAppOptions& options, std::string clientId, std::string authority,
                              std::vector<std::string> scopes);

  static void Register(base::ServiceCollection& services, std::shared_ptr<MsalSignInSession> session);
  // Registers the session, its token source and its sign-in session when it has one.
  static void Register(base::ServiceCollection& services, std::shared_ptr<IInstallSession> session);
  // The install session already registered, else a new one for the connection, registered.
  static std::shared_ptr<IInstallSession> SessionFor(base::ServiceCollection& services,
                                                     const InstallConnection& connection,
                                                     const HaulvaneAppOptions& options,
                                                     const SignInSettings& settings = {});
};

}  // namespace host
