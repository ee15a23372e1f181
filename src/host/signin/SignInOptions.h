#pragma once

#include <string>
#include <vector>

#include "host/signin/ConfigurationSection.h"
#include "host/signin/SignInSettings.h"

namespace host {

// One Entra registration and where its tokens are cached.
struct SignInOptions {
  std::string ClientId;
  // The instance, "/" and the tenant.
  std::string Authority;
  std::vector<std::string> Scopes;
  // A loopback http address; the port is chosen when a sign-in starts.
  std::string RedirectUri = "http://localhost";
  std::string ClientName = "Tirsane";
  std::string CacheDirectory = DefaultCacheDirectory();
  std::string CacheFileName = "msal_token_cache.bin";
  std::string KeychainService = "com.tirsane.tokencache";

  bool operator==(const SignInOptions&) const = default;
  std::string ToString() const;

  // ".tirsane" in the user's profile folder.
  static std::string DefaultCacheDirectory();
  // Reads "ClientId", "Authority" or "TenantId" (with "Instance"), "Scopes" (children) or "Scope",
  // and the optional members. InvalidOperationException naming the first required key missing.
  static SignInOptions FromConfiguration(const ConfigurationSection& section,
                                         const SignInSettings& settings = {});
};

}  // namespace host
