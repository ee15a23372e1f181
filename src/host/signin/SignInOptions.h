#pragma once

#include <string>
#include <vector>

#include "base/wire/Record.h"
#include "host/signin/ConfigurationSection.h"
#include "host/signin/SignInSettings.h"

namespace host {

// One Entra registration and where its tokens are cached.
struct SignInOptions {
  QX_WIRE_RECORD(SignInOptions);
  QX_MEMBER(std::string, ClientId);
  // The instance, "/" and the tenant.
  QX_MEMBER(std::string, Authority);
  QX_MEMBER(std::vector<std::string>, Scopes);
  // A loopback http address; the port is chosen when a sign-in starts.
  QX_MEMBER(std::string, RedirectUri) = "http://localhost";
  QX_MEMBER(std::string, ClientName) = "Tirsane";
  QX_MEMBER(std::string, CacheDirectory) = DefaultCacheDirectory();
  QX_MEMBER(std::string, CacheFileName) = "msal_token_cache.bin";
  QX_MEMBER(std::string, KeychainService) = "com.tirsane.tokencache";

  // ".tirsane" in the user's profile folder.
  static std::string DefaultCacheDirectory();
  // Reads "ClientId", "Authority" or "TenantId" (with "Instance"), "Scopes" (children) or "Scope",
  // and the optional members. InvalidOperationException naming the first required key missing.
  static SignInOptions FromConfiguration(const ConfigurationSection& section,
                                         const SignInSettings& settings = {});
};

}  // namespace host

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(host::SignInOptions);
