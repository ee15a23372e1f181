#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/signin/IBrowserLauncher.h"

namespace test_support {

// A stand-in for the sign-in authority on 127.0.0.1 over HTTPS (self-signed; CaFile() to trust it).
// "/<tenant>/oauth2/v2.0/authorize" redirects to the caller's loopback address with a code and the
// state; "/<tenant>/oauth2/v2.0/token" redeems codes (checking the PKCE verifier) and refresh tokens,
// issuing unsigned JWTs with the user's claims. Its Browser() follows the redirect as a user would.
class FakeAuthority {
 public:
  struct User {
    std::string Oid = "0b5e1c9a-1111-4c2e-8f00-00000000a11c";
    std::string Tid = "7d1f0000-2222-4b1b-9c3d-0000000000e1";
    std::string Name = "Alice Example";
    std::string PreferredUsername = "alice@contoso.example";
    std::vector<std::string> Roles = {"Admin"};
    // The subject, unique at this authority.
    std::string Sub = "sub-alice";
    // The ID token carries only the claims OpenID Connect requires (iss, sub, aud, exp, iat): no
    // names, no object or tenant id.
    bool RequiredClaimsOnly = false;
  };

  // What the authorize page does with the next sign-in.
  enum class Authorize { Code, Deny, Abandon };

  FakeAuthority();
  ~FakeAuthority();
  FakeAuthority(const FakeAuthority&) = delete;
  FakeAuthority& operator=(const FakeAuthority&) = delete;

  // "https://127.0.0.1:<port>/".
  std::string Instance() const;
  std::string AuthorityFor(const std::string& tenant) const { return Instance() + tenant; }
  const std::string& CaFile() const { return caFile_; }

  void SetUser(User user);
  void SetAuthorize(Authorize outcome);
  // Refresh grants fail with "invalid_grant" (the user must sign in again).
  void SetInteractionRequired(bool on);
  // Every token request fails with this error code.
  void SetTokenError(std::optional<std::string> error);
  void SetAccessTokenLifetime(std::chrono::seconds lifetime);
  // Refresh grants fail with this error code ("invalid_scope"); nullopt: they succeed.
  void SetRefreshError(std::optional<std::string> error);
  // Answers name this scope as granted, and a refresh asking for any scope beyond it fails with
  // "invalid_scope"; nullopt: the requested scope is granted.
  void SetGrantedScope(std::optional<std::string> scope);
  // Members of the next ID tokens replaced or added, as raw JSON ("iss" -> "\"https://x\"").
  void SetIdTokenClaims(std::map<std::string, std::string> rawJson);
  // Each token answer waits this long first, so that concurrent requests overlap.
  void SetTokenDelay(std::chrono::milliseconds delay);
  // Refresh tokens are rotated on every use; redeeming a used one revokes every refresh token of that
  // sign-in (the whole grant), as providers with reuse detection do. How many refresh redemptions
  // succeeded, and whether a reuse was seen.
  int RefreshesRedeemed() const;
  bool ReuseDetected() const;

  // Form fields of each token request, in order; and the query of each authorize request.
  std::vector<std::map<std::string, std::string>> TokenRequests() const;
  std::vector<std::map<std::string, std::string>> AuthorizeRequests() const;
  // Addresses the fake browser was asked to open.
  std::vector<std::string> Opened() const;
  // The fake browser: follows the authorize address and its redirect on a thread of its own, as the
  // system browser would, and returns at once.
  std::shared_ptr<host::IBrowserLauncher> Browser();

  // An unsigned JWT ("alg": "none") with this JSON payload.
  static std::string Jwt(const std::string& payloadJson);
  static std::map<std::string, std::string> ParseForm(const std::string& text);

 private:
  class FakeBrowser;
  struct Impl;
  void Follow(const std::string& url);

  std::unique_ptr<Impl> impl_;
  std::string caFile_;
};

}  // namespace test_support
