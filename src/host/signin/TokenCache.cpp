#include "host/signin/TokenCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/ErrorSentence.h"
#include "base/Exceptions.h"
#include "base/FileLock.h"
#include "base/Files.h"
#include "base/JsonException.h"
#include "base/Text.h"
#include "base/wire/Context.h"
#include "host/signin/GrantedScopes.h"

namespace host {

namespace {

using Clock = std::chrono::system_clock;

// Clock time points count nanoseconds and end in 2262: a cached expiry is held well inside that range,
// so a damaged or planted one cannot overflow the conversion.
constexpr std::int64_t LatestExpiry = 7'258'118'400;  // 2200-01-01

std::string AuthorityKey(const std::string& authority) {
  std::string key = base::ToLowerInvariant(authority);
  while (key.ends_with('/')) key.pop_back();
  return key;
}

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
  throw base::IOException("Could not " + what + " the sign-in cache '" + path.string() +
                          "': " + base::ErrorSentence::Reason(error) + ".");
}

Clock::time_point FromSeconds(std::int64_t seconds) {
  return Clock::time_point(std::chrono::seconds(std::clamp<std::int64_t>(seconds, 0, LatestExpiry)));
}

std::int64_t ToSeconds(Clock::time_point time) {
  return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

}  // namespace

// The cache file: one entry per account of a client registration and authority, with its tokens.
struct TokenCache::Content {
  struct Token {
    QX_WIRE_RECORD(Token);
    QX_MEMBER(std::string, Secret, NotInText());
    // Seconds since 1970.
    QX_MEMBER(std::int64_t, ExpiresOn);
    QX_MEMBER(std::vector<std::string>, Scopes);
  };
  struct Entry {
    QX_WIRE_RECORD(Entry);
    QX_MEMBER(std::string, ClientId);
    QX_MEMBER(std::string, Authority);
    QX_MEMBER(std::string, HomeAccountId);
    QX_MEMBER(std::string, Username);
    QX_MEMBER(std::string, Name);
    QX_MEMBER(std::string, ObjectId, Named("oid"));
    QX_MEMBER(std::string, TenantId, Named("tid"));
    QX_MEMBER(std::string, RefreshToken, NotInText());
    QX_MEMBER(std::vector<Token>, AccessTokens);
    // Left out until an authority names the scope it granted.
    QX_MEMBER(std::optional<std::string>, GrantedScope);

    CachedAccount Account() const { return {HomeAccountId, Username, Name, ObjectId, TenantId}; }
    void SetAccount(const CachedAccount& account) {
      HomeAccountId = account.HomeAccountId;
      Username = account.Username;
      Name = account.Name;
      ObjectId = account.ObjectId;
      TenantId = account.TenantId;
    }
  };
  QX_WIRE_RECORD(Content);
  QX_MEMBER(std::vector<Entry>, Entries);

  Entry* Find(const std::string& clientId, const std::string& authority, const std::string& homeAccountId) {
    if (homeAccountId.empty()) return nullptr;
    for (auto& entry : Entries)
      if (entry.ClientId == clientId && entry.Authority == AuthorityKey(authority) &&
          entry.HomeAccountId == homeAccountId)
        return &entry;
    return nullptr;
  }

  std::optional<CachedAccessToken> AccessToken(const std::string& clientId, const std::string& authority,
                                               const std::string& homeAccountId,
                                               const std::vector<std::string>& scopes,
                                               Clock::time_point validUntil) {
    auto* entry = Find(clientId, authority, homeAccountId);
    if (!entry) return std::nullopt;
    for (const auto& token : entry->AccessTokens) {
      const Clock::time_point expiresOn = FromSeconds(token.ExpiresOn);
      if (ScopesCover(token.Scopes, scopes) && expiresOn > validUntil && !token.Secret.empty())
        return CachedAccessToken{token.Secret, expiresOn, token.Scopes};
    }
    return std::nullopt;
  }

  std::optional<CachedGrant> Grant(const std::string& clientId, const std::string& authority,
                                   const std::string& homeAccountId) {
    auto* entry = Find(clientId, authority, homeAccountId);
    if (!entry || entry->RefreshToken.empty()) return std::nullopt;
    return CachedGrant{entry->RefreshToken, entry->GrantedScope.value_or("")};
  }

  void Save(const std::string& clientId, const std::string& authority, const CachedAccount& account,
            const CachedGrant& grant, const CachedAccessToken& accessToken) {
    auto* entry = Find(clientId, authority, account.HomeAccountId);
    if (!entry) {
      entry = &Entries.emplace_back();
      entry->ClientId = clientId;
      entry->Authority = AuthorityKey(authority);
    }
    entry->SetAccount(account);
    if (!grant.RefreshToken.empty()) {
      entry->RefreshToken = grant.RefreshToken;
      entry->GrantedScope = grant.Scope.empty() ? std::nullopt : std::optional(grant.Scope);
    }
    const auto now = ToSeconds(Clock::now());
    std::erase_if(entry->AccessTokens, [&](const Token& token) {
      return token.Scopes == accessToken.Scopes || token.ExpiresOn <= now;
    });
    entry->AccessTokens.push_back(
        {accessToken.Secret, std::min(ToSeconds(accessToken.ExpiresOn), LatestExpiry), accessToken.Scopes});
  }
};

namespace {

const base::wire::Context& CacheFileJson() {
  static const base::wire::Context context("TokenCacheJson", {.WriteNulls = false, .WriteIndented = true});
  return context;
}

}  // namespace

// flock on a lock file beside the cache (the cache itself is replaced on every write, so it cannot
// carry the lock). The lock belongs to the open file, not to a thread.
class TokenCache::FileLock : public base::FileLock {
 public:
  explicit FileLock(const std::filesystem::path& file,
                    std::chrono::milliseconds patience = base::FileLock::DefaultPatience)
      : base::FileLock(std::filesystem::path(file) += ".lock", "the sign-in cache '" + file.string() + "'",
                       patience) {}
};

// A renewal holds the lock across its call to the authority, so one waiting behind it is given that
// call's time; a read or a save waits only the usual while.
constexpr std::chrono::milliseconds RenewalPatience{60'000};

// A change by this process: its threads take turns through the mutex, then the file lock keeps other
// processes and renewals out.
class TokenCache::Lock {
 public:
  explicit Lock(const TokenCache& cache) : guard_(cache.mutex_), file_(cache.file_) {}

 private:
  std::lock_guard<std::mutex> guard_;
  FileLock file_;
};

TokenCache::TokenCache(std::filesystem::path directory, std::string fileName)
    : directory_(std::move(directory)), file_(directory_ / fileName) {}

TokenCache::~TokenCache() = default;

void TokenCache::EnsureFolder() const {
  std::error_code error;
  if (!std::filesystem::exists(directory_, error)) {
    auto parent = directory_.parent_path();
    if (!parent.empty()) base::Files::CreateFolder(parent, "sign-in cache's parent folder");
    if (::mkdir(directory_.c_str(), 0700) != 0 && errno != EEXIST) Fail("create the folder of", file_, errno);
  }
  struct stat info {};
  if (::stat(directory_.c_str(), &info) != 0) Fail("open the folder of", file_, errno);
  // Others must not be able to swap the file for their own; reading it is already denied by 0600.
  if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    throw base::InvalidOperationException("The sign-in cache folder '" + directory_.string() +
                                          "' must belong to you and be writable only by you.");
  // A folder of ours that others may look into is closed, whoever made it.
  if ((info.st_mode & 077) != 0 && ::chmod(directory_.c_str(), 0700) != 0)
    Fail("protect the folder of", file_, errno);
}

TokenCache::Content TokenCache::Load() const {
  struct stat info {};
  if (::lstat(file_.c_str(), &info) != 0) {
    if (errno == ENOENT) return {};
    Fail("read", file_, errno);
  }
  // A FIFO, device or link in the cache's place is refused, never opened (a FIFO would hang the read).
  if (!S_ISREG(info.st_mode))
    throw base::IOException("Could not read the sign-in cache '" + file_.string() +
                            "': it is not a regular file.");
  // A cache others could read or write is not trusted; the next sign-in replaces it with a private one.
  if (info.st_uid != ::geteuid() || (info.st_mode & 077) != 0) return {};
  auto text = base::Files::ReadSmallFile(file_);
  if (!text) return {};
  Content content;
  try {
    content = CacheFileJson().Deserialize<Content>(*text);
  } catch (const base::JsonException&) {
    // A damaged cache only costs a sign-in; it is rewritten on the next one.
    return {};
  }
  std::erase_if(content.Entries, [](const Content::Entry& entry) {
    return entry.ClientId.empty() || entry.HomeAccountId.empty();
  });
  return content;
}

void TokenCache::Store(const Content& content) const {
  // Owner-only before the first byte lands, then renamed over the cache and the folder synced: never
  // readable by others, never half written.
  base::Files::WriteAllTextAtomic(file_, CacheFileJson().Serialize(content), base::Files::Access::OwnerOnly);
}

std::vector<CachedAccount> TokenCache::Accounts(const std::string& clientId,
                                                const std::string& authority) const {
  EnsureFolder();
  std::vector<CachedAccount> accounts;
  for (const auto& entry : Load().Entries)
    if (entry.ClientId == clientId && entry.Authority == AuthorityKey(authority))
      accounts.push_back(entry.Account());
  return accounts;
}

std::optional<std::string> TokenCache::RefreshToken(const std::string& clientId, const std::string& authority,
                                                    const std::string& homeAccountId) const {
  EnsureFolder();
  auto grant = Load().Grant(clientId, authority, homeAccountId);
  if (!grant) return std::nullopt;
  return grant->RefreshToken;
}

std::optional<CachedAccessToken> TokenCache::AccessToken(const std::string& clientId,
                                                         const std::string& authority,
                                                         const std::string& homeAccountId,
                                                         const std::vector<std::string>& scopes,
                                                         Clock::time_point validUntil) const {
  EnsureFolder();
  return Load().AccessToken(clientId, authority, homeAccountId, scopes, validUntil);
}

void TokenCache::Save(const std::string& clientId, const std::string& authority, const CachedAccount& account,
                      const CachedGrant& grant, const CachedAccessToken& accessToken) {
  EnsureFolder();
  Lock lock(*this);
  auto content = Load();
  content.Save(clientId, authority, account, grant, accessToken);
  Store(content);
}

void TokenCache::Remove(const std::string& clientId, const std::string& authority,
                        const std::string& homeAccountId) {
  EnsureFolder();
  Lock lock(*this);
  auto content = Load();
  auto before = content.Entries.size();
  std::erase_if(content.Entries, [&](const Content::Entry& entry) {
    return entry.ClientId == clientId && entry.Authority == AuthorityKey(authority) &&
           entry.HomeAccountId == homeAccountId;
  });
  if (content.Entries.size() != before) Store(content);
}

std::unique_ptr<TokenCache::Renewal> TokenCache::BeginRenewal(const std::string& clientId,
                                                              const std::string& authority) {
  EnsureFolder();
  return std::unique_ptr<Renewal>(new Renewal(*this, clientId, authority));
}

TokenCache::Renewal::Renewal(TokenCache& cache, std::string clientId, std::string authority)
    : cache_(cache),
      clientId_(std::move(clientId)),
      authority_(std::move(authority)),
      lock_(std::make_unique<FileLock>(cache.file_, RenewalPatience)) {}

TokenCache::Renewal::~Renewal() = default;

std::optional<CachedAccessToken> TokenCache::Renewal::AccessToken(const std::string& homeAccountId,
                                                                  const std::vector<std::string>& scopes,
                                                                  Clock::time_point validUntil) const {
  return cache_.Load().AccessToken(clientId_, authority_, homeAccountId, scopes, validUntil);
}

std::optional<CachedGrant> TokenCache::Renewal::Grant(const std::string& homeAccountId) const {
  return cache_.Load().Grant(clientId_, authority_, homeAccountId);
}

void TokenCache::Renewal::Save(const CachedAccount& account, const CachedGrant& grant,
                               const CachedAccessToken& accessToken) {
  auto content = cache_.Load();
  content.Save(clientId_, authority_, account, grant, accessToken);
  cache_.Store(content);
}

void TokenCache::Renewal::DropGrant(const std::string& homeAccountId) {
  auto content = cache_.Load();
  auto* entry = content.Find(clientId_, authority_, homeAccountId);
  if (!entry || entry->RefreshToken.empty()) return;
  entry->RefreshToken.clear();
  entry->GrantedScope.reset();
  cache_.Store(content);
}

}  // namespace host
