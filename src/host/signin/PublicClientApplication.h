#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "host/signin/TokenCache.h"

namespace base::http {
class HttpClient;
}

namespace host {

class IBrowserLauncher;

// What a successful token request gives.
struct AuthenticationResult {
  std::string AccessToken;
  std::chrono::system_clock::time_point ExpiresOn;
  std::optional<std::string> TenantId;
  CachedAccount Account;
  // The text claims of the ID token (name, preferred_username, oid, tid, ...).
  std::map<std::string, std::string> Claims;
};

// An OAuth 2.0 public client of a native app (RFC 8252): authorization code with PKCE through the
// system browser and a loopback redirect, refresh-token renewal, and a token cache shared with the
// other sessions of this user.
class PublicClientApplication {
 public:
  struct Configuration {
    std::string ClientId;
    // https only; its "/oauth2/v2.0/authorize" and "/oauth2/v2.0/token" are the endpoints.
    std::string Authority;
    // A loopback http address; the listener's port replaces any port it names.
    std::string RedirectUri = "http://localhost";
    std::string ClientName;
    // How long the browser has to bring a sign-in back: an abandoned one ends with a sentence rather
    // than leave whoever waits for it waiting for ever.
    std::chrono::milliseconds SignInLimit = std::chrono::minutes(10);
  };

  // ArgumentException for a client id that is empty, an authority that is not https, or a redirect
  // address that is not plain http to this machine.
  PublicClientApplication(Configuration configuration, std::shared_ptr<TokenCache> cache,
                          std::shared_ptr<base::http::HttpClient> http,
                          std::shared_ptr<IBrowserLauncher> browser);

  const Configuration& Config() const { return configuration_; }

  std::vector<CachedAccount> GetAccounts() const;
  void Remove(const CachedAccount& account);

  // A cached token still valid for five minutes, else one renewed with the refresh token. Concurrent
  // calls for one account share one renewal. Any refusal of the refresh token by the authority drops
  // it and is MsalUiRequiredException (only the browser can help), as is a grant that does not hold
  // `scopes`; MsalException when the authority cannot be reached or answers wrongly.
  base::Task<AuthenticationResult> AcquireTokenSilentAsync(std::vector<std::string> scopes,
                                                           CachedAccount account,
                                                           base::CancellationToken cancellation = {});
  // Opens the browser at the authority and waits for its redirect. `prompt` such as "select_account";
  // `loginHint` preselects an account. With `homeAccountId`, an answer for anyone else is refused
  // (MsalException "account_mismatch") and nothing of it is cached. A grant that does not cover
  // `scopes` is cached for what it holds and is MsalException "invalid_scope". A browser that cannot be
  // opened, or that brings nothing back within the sign-in limit, is MsalException. Cancellation ends
  // the wait.
  base::Task<AuthenticationResult> AcquireTokenInteractiveAsync(std::vector<std::string> scopes,
                                                                std::optional<std::string> prompt,
                                                                std::optional<std::string> loginHint,
                                                                std::optional<std::string> homeAccountId,
                                                                base::CancellationToken cancellation = {});

  // The authorize address of one sign-in (all values percent-encoded).
  std::string AuthorizeUrl(const std::vector<std::string>& scopes, const std::string& redirectUri,
                           const std::string& state, const std::string& nonce, const std::string& challenge,
                           const std::optional<std::string>& prompt,
                           const std::optional<std::string>& loginHint) const;

 private:
  struct Redeemed;
  struct Renewing {
    std::uint64_t Id;
    base::Task<AuthenticationResult> Work;
  };
  std::optional<AuthenticationResult> Cached(const std::optional<CachedAccessToken>& token,
                                             const CachedAccount& account) const;
  base::Task<AuthenticationResult> RenewAsync(std::vector<std::string> scopes, CachedAccount account);
  // Refusals of a refresh token are MsalUiRequiredException.
  base::Task<Redeemed> RedeemAsync(std::vector<std::pair<std::string, std::string>> form,
                                   std::optional<std::string> nonce, std::optional<CachedAccount> expected,
                                   bool renewal, base::CancellationToken cancellation);
  std::string Endpoint(std::string_view name) const;
  std::vector<std::string> RequestScopes(const std::vector<std::string>& scopes) const;

  Configuration configuration_;
  std::shared_ptr<TokenCache> cache_;
  std::shared_ptr<base::http::HttpClient> http_;
  std::shared_ptr<IBrowserLauncher> browser_;

  std::mutex renewalsMutex_;
  // In flight, by account and scopes.
  std::map<std::string, Renewing> renewals_;
  std::uint64_t lastRenewal_ = 0;
};

}  // namespace host
