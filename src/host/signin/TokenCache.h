#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "base/wire/Record.h"

namespace host {

// An account the cache has seen, for one client registration and authority.
struct CachedAccount {
  QX_WIRE_RECORD(CachedAccount);
  // Who signed in, as the authority names them: object id "." tenant id, or, from a provider that
  // gives neither, subject "." issuer. Never a display name.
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

// What renews an account's tokens: the refresh token and the scope the grant holds.
struct CachedGrant {
  std::string RefreshToken;
  // As the authority last granted it; empty when it never said.
  std::string Scope;
};

// The persistent token cache of the sign-in sessions: one file readable only by its owner (0600) in a
// folder only its owner may enter (0700). Every change takes a lock file beside it, so several
// sessions and processes share the file safely, and every change replaces the file whole, so reads
// need no lock. Tokens never appear in a message of this class.
class TokenCache {
 public:
  class Renewal;

  TokenCache(std::filesystem::path directory, std::string fileName);
  ~TokenCache();

  const std::filesystem::path& FilePath() const { return file_; }

  // Creates the folder (owner only) when missing and closes one others may read; refuses one that
  // another user owns or others may write.
  void EnsureFolder() const;

  std::vector<CachedAccount> Accounts(const std::string& clientId, const std::string& authority) const;
  std::optional<std::string> RefreshToken(const std::string& clientId, const std::string& authority,
                                          const std::string& homeAccountId) const;
  // A token granted for every one of `scopes` that is still valid at `validUntil`.
  std::optional<CachedAccessToken> AccessToken(const std::string& clientId, const std::string& authority,
                                               const std::string& homeAccountId,
                                               const std::vector<std::string>& scopes,
                                               std::chrono::system_clock::time_point validUntil) const;
  // Records the account with its tokens; an empty refresh token keeps the stored grant.
  void Save(const std::string& clientId, const std::string& authority, const CachedAccount& account,
            const CachedGrant& grant, const CachedAccessToken& accessToken);
  // Forgets the account and its tokens.
  void Remove(const std::string& clientId, const std::string& authority, const std::string& homeAccountId);

  // Holds the cache's lock until it is destroyed, so that reading a refresh token, redeeming it and
  // saving what replaces it are one step for every session and process: a rotated refresh token is
  // never redeemed twice. Waits while another renewal holds the lock, at most a minute (then an
  // IOException naming the lock file). Not bound to a thread.
  std::unique_ptr<Renewal> BeginRenewal(const std::string& clientId, const std::string& authority);

 private:
  class FileLock;
  class Lock;
  struct Content;
  Content Load() const;
  void Store(const Content& content) const;

  std::filesystem::path directory_;
  std::filesystem::path file_;
  mutable std::mutex mutex_;
};

class TokenCache::Renewal {
 public:
  ~Renewal();
  Renewal(const Renewal&) = delete;
  Renewal& operator=(const Renewal&) = delete;

  std::optional<CachedAccessToken> AccessToken(const std::string& homeAccountId,
                                               const std::vector<std::string>& scopes,
                                               std::chrono::system_clock::time_point validUntil) const;
  std::optional<CachedGrant> Grant(const std::string& homeAccountId) const;
  void Save(const CachedAccount& account, const CachedGrant& grant, const CachedAccessToken& accessToken);
  // The authority refused the refresh token: it is of no further use.
  void DropGrant(const std::string& homeAccountId);

 private:
  friend class TokenCache;
  Renewal(TokenCache& cache, std::string clientId, std::string authority);

  TokenCache& cache_;
  std::string clientId_;
  std::string authority_;
  std::unique_ptr<FileLock> lock_;
};

}  // namespace host

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(host::CachedAccount);
