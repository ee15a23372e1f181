#include "host/signin/TokenCache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/JsonException.h"
#include "base/Text.h"
#include "base/wire/Context.h"

namespace host {

namespace {

using Clock = std::chrono::system_clock;

std::string Key(const std::string& authority) {
  std::string key = base::ToLowerInvariant(authority);
  while (key.ends_with('/')) key.pop_back();
  return key;
}

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path, int error) {
  throw base::IOException("Could not " + what + " the sign-in cache '" + path.string() +
                          "': " + std::strerror(error) + ".");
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
    for (auto& entry : Entries)
      if (entry.ClientId == clientId && entry.Authority == Key(authority) &&
          entry.HomeAccountId == homeAccountId)
        return &entry;
    return nullptr;
  }
};

namespace {

const base::wire::Context& FileJson() {
  static const base::wire::Context context("TokenCacheJson", {.WriteIndented = true});
  return context;
}

}  // namespace

// Serialises users of the file: threads of this process through the mutex, processes through flock
// on a lock file beside the cache (the cache itself is replaced on every write, so it cannot carry
// the lock).
class TokenCache::Lock {
 public:
  explicit Lock(const TokenCache& cache) : guard_(cache.mutex_) {
    auto path = cache.file_;
    path += ".lock";
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd_ < 0) Fail("lock", cache.file_, errno);
    while (::flock(fd_, LOCK_EX) != 0) {
      if (errno != EINTR) {
        int error = errno;
        ::close(fd_);
        Fail("lock", cache.file_, error);
      }
    }
  }
  ~Lock() {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
  }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  std::lock_guard<std::mutex> guard_;
  int fd_ = -1;
};

TokenCache::TokenCache(std::filesystem::path directory, std::string fileName)
    : directory_(std::move(directory)), file_(directory_ / fileName) {}

void TokenCache::EnsureFolder() const {
  std::error_code error;
  if (!std::filesystem::exists(directory_, error)) {
    auto parent = directory_.parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent);
    if (::mkdir(directory_.c_str(), 0700) != 0 && errno != EEXIST) Fail("create the folder of", file_, errno);
    ::chmod(directory_.c_str(), 0700);
  }
  struct stat info {};
  if (::stat(directory_.c_str(), &info) != 0) Fail("open the folder of", file_, errno);
  // Others must not be able to swap the file for their own; reading it is already denied by 0600.
  if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
    throw base::InvalidOperationException("The sign-in cache folder '" + directory_.string() +
                                          "' must belong to you and be writable only by you.");
}

TokenCache::Content TokenCache::Load() const {
  Content content;
  std::string text;
  int fd = ::open(file_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return content;
    Fail("read", file_, errno);
  }
  struct stat info {};
  if (::fstat(fd, &info) == 0 && (info.st_uid != ::geteuid() || (info.st_mode & 077) != 0)) {
    // A cache others could read or write is not trusted; the next sign-in replaces it with a private one.
    ::close(fd);
    return content;
  }
  char buffer[8192];
  for (;;) {
    auto count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    text.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(fd);
  try {
    content = FileJson().Deserialize<Content>(text);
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
  std::string text = FileJson().Serialize(content);

  // Created 0600 before the first byte lands, then renamed over the cache: never readable by others,
  // never half written.
  auto temporary = file_;
  temporary += ".tmp";
  ::unlink(temporary.c_str());
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) Fail("write", file_, errno);
  auto fail = [&](int error) {
    ::close(fd);
    ::unlink(temporary.c_str());
    Fail("write", file_, error);
  };
  if (::fchmod(fd, 0600) != 0) fail(errno);
  std::string_view rest = text;
  while (!rest.empty()) {
    auto written = ::write(fd, rest.data(), rest.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) fail(errno);
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::fsync(fd) != 0) fail(errno);
  if (::close(fd) != 0) {
    int error = errno;
    ::unlink(temporary.c_str());
    Fail("write", file_, error);
  }
  if (::rename(temporary.c_str(), file_.c_str()) != 0) {
    int error = errno;
    ::unlink(temporary.c_str());
    Fail("write", file_, error);
  }
}

std::vector<CachedAccount> TokenCache::Accounts(const std::string& clientId,
                                                const std::string& authority) const {
  EnsureFolder();
  Lock lock(*this);
  std::vector<CachedAccount> accounts;
  for (const auto& entry : Load().Entries)
    if (entry.ClientId == clientId && entry.Authority == Key(authority)) accounts.push_back(entry.Account());
  return accounts;
}

std::optional<std::string> TokenCache::RefreshToken(const std::string& clientId, const std::string& authority,
                                                    const std::string& homeAccountId) const {
  EnsureFolder();
  Lock lock(*this);
  auto content = Load();
  auto* entry = content.Find(clientId, authority, homeAccountId);
  if (!entry || entry->RefreshToken.empty()) return std::nullopt;
  return entry->RefreshToken;
}

std::optional<CachedAccessToken> TokenCache::AccessToken(const std::string& clientId,
                                                         const std::string& authority,
                                                         const std::string& homeAccountId,
                                                         const std::vector<std::string>& scopes,
                                                         Clock::time_point validUntil) const {
  EnsureFolder();
  Lock lock(*this);
  auto content = Load();
  auto* entry = content.Find(clientId, authority, homeAccountId);
  if (!entry) return std::nullopt;
  for (const auto& token : entry->AccessTokens) {
    const Clock::time_point expiresOn{std::chrono::seconds(token.ExpiresOn)};
    bool covers = std::ranges::all_of(scopes, [&](const std::string& scope) {
      return std::ranges::any_of(
          token.Scopes, [&](const std::string& s) { return base::EqualsOrdinalIgnoreCase(s, scope); });
    });
    if (covers && expiresOn > validUntil && !token.Secret.empty())
      return CachedAccessToken{token.Secret, expiresOn, token.Scopes};
  }
  return std::nullopt;
}

void TokenCache::Save(const std::string& clientId, const std::string& authority, const CachedAccount& account,
                      const std::string& refreshToken, const CachedAccessToken& accessToken) {
  EnsureFolder();
  Lock lock(*this);
  auto content = Load();
  auto* entry = content.Find(clientId, authority, account.HomeAccountId);
  if (!entry) {
    entry = &content.Entries.emplace_back();
    entry->ClientId = clientId;
    entry->Authority = Key(authority);
  }
  entry->SetAccount(account);
  if (!refreshToken.empty()) entry->RefreshToken = refreshToken;
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(Clock::now().time_since_epoch()).count();
  std::erase_if(entry->AccessTokens, [&](const Content::Token& token) {
    return token.Scopes == accessToken.Scopes || token.ExpiresOn <= now;
  });
  entry->AccessTokens.push_back(
      {accessToken.Secret,
       std::chrono::duration_cast<std::chrono::seconds>(accessToken.ExpiresOn.time_since_epoch()).count(),
       accessToken.Scopes});
  Store(content);
}

void TokenCache::Remove(const std::string& clientId, const std::string& authority,
                        const std::string& homeAccountId) {
  EnsureFolder();
  Lock lock(*this);
  auto content = Load();
  auto before = content.Entries.size();
  std::erase_if(content.Entries, [&](const Content::Entry& entry) {
    return entry.ClientId == clientId && entry.Authority == Key(authority) &&
           entry.HomeAccountId == homeAccountId;
  });
  if (content.Entries.size() != before) Store(content);
}

}  // namespace host
