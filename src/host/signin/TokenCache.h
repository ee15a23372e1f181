#pragma once

#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/wire/Record.h"

namespace host {

// An account the cache has seen, for one client registration and authority.
struct CachedAccount {
  QX_WIRE_RECORD(CachedAccount);
  // Object id "." tenant id.
  QX_MEMBER(std::string, HomeAccountId);
  QX_MEMBER(std::string, Username);
  QX_MEMBER(std::string, Name);
  QX_MEMBER(std::string, ObjectId);
  QX_MEMBER(std::string, TenantId);
};

struct CachedAccessToken {
  std::string Secret;
  std::chrono::system_clock::time_point ExpiresOn;
  std::vector<std::string> Scopes;
};

// The persistent token cache of the sign-in sessions: one file readable only by its owner (0600) in a
// folder created for the owner only (0700). Every read or change takes a lock file beside it, so
// several sessions and processes share the file safely, and every change replaces the file whole.
// Tokens never appear in a message of this class.
class TokenCache {
 public:
  TokenCache(std::filesystem::path directory, std::string fileName);

  const std::filesystem::path& FilePath() const { return file_; }

  // Creates the folder (owner only) when missing; refuses one that another user owns or may write.
  void EnsureFolder() const;

  std::vector<CachedAccount> Accounts(const std::string& clientId, const std::string& authority) const;
  std::optional<std::string> RefreshToken(const std::string& clientId, const std::string& authority,
                                          const std::string& homeAccountId) const;
  // A token granted for every one of `scopes` that is still valid at `validUntil`.
  std::optional<CachedAccessToken> AccessToken(const std::string& clientId, const std::string& authority,
                                               const std::string& homeAccountId,
                                               const std::vector<std::string>& scopes,
                                               std::chrono::system_clock::time_point validUntil) const;
  // Records the account with its tokens; an empty refresh token keeps the stored one.
  void Save(const std::string& clientId, const std::string& authority, const CachedAccount& account,
            const std::string& refreshToken, const CachedAccessToken& accessToken);
  // Forgets the account and its tokens.
  void Remove(const std::string& clientId, const std::string& authority, const std::string& homeAccountId);

 private:
  class Lock;
  struct Content;
  Content Load() const;
  void Store(const Content& content) const;

  std::filesystem::path directory_;
  std::filesystem::path file_;
  mutable std::mutex mutex_;
};

}  // namespace host
