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
#include "base/JsonReader.h"
#include "base/JsonWriter.h"
#include "base/RecordText.h"
#include "base/Text.h"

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

std::string Text(const base::JsonValue& object, std::string_view name) {
  const auto* value = object.Find(name);
  return value && value->Kind() == base::JsonValueKind::String ? value->GetString() : std::string();
}

}  // namespace

std::string CachedAccount::ToString() const {
  return base::RecordText("CachedAccount")
      .Add("HomeAccountId", HomeAccountId)
      .Add("Username", Username)
      .Add("Name", Name)
      .Add("ObjectId", ObjectId)
      .Add("TenantId", TenantId)
      .Build();
}

struct TokenCache::Content {
  struct Entry {
    std::string ClientId;
    std::string Authority;
    CachedAccount Account;
    std::string RefreshToken;
    std::vector<CachedAccessToken> AccessTokens;
  };
  std::vector<Entry> Entries;

  Entry* Find(const std::string& clientId, const std::string& authority, const std::string& homeAccountId) {
    for (auto& entry : Entries)
      if (entry.ClientId == clientId && entry.Authority == Key(authority) &&
          entry.Account.HomeAccountId == homeAccountId)
        return &entry;
    return nullptr;
  }
};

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
    auto root = base::JsonReader::Parse(text);
    const auto* entries = root.Kind() == base::JsonValueKind::Object ? root.Find("entries") : nullptr;
    if (!entries || entries->Kind() != base::JsonValueKind::Array) return content;
    for (const auto& item : entries->Items()) {
      if (item.Kind() != base::JsonValueKind::Object) continue;
      Content::Entry entry;
      entry.ClientId = Text(item, "clientId");
      entry.Authority = Text(item, "authority");
      entry.Account = {Text(item, "homeAccountId"), Text(item, "username"), Text(item, "name"),
                       Text(item, "oid"), Text(item, "tid")};
      entry.RefreshToken = Text(item, "refreshToken");
      if (const auto* tokens = item.Find("accessTokens");
          tokens && tokens->Kind() == base::JsonValueKind::Array) {
        for (const auto& token : tokens->Items()) {
          if (token.Kind() != base::JsonValueKind::Object) continue;
          CachedAccessToken cached;
          cached.Secret = Text(token, "secret");
          std::int64_t expires = 0;
          if (const auto* e = token.Find("expiresOn"); e && e->Kind() == base::JsonValueKind::Number)
            e->TryGetInt64(expires);
          cached.ExpiresOn = Clock::time_point(std::chrono::seconds(expires));
          if (const auto* scopes = token.Find("scopes");
              scopes && scopes->Kind() == base::JsonValueKind::Array)
            for (const auto& scope : scopes->Items())
              if (scope.Kind() == base::JsonValueKind::String) cached.Scopes.push_back(scope.GetString());
          entry.AccessTokens.push_back(std::move(cached));
        }
      }
      if (!entry.ClientId.empty() && !entry.Account.HomeAccountId.empty())
        content.Entries.push_back(std::move(entry));
    }
  } catch (const base::JsonException&) {
    // A damaged cache only costs a sign-in; it is rewritten on the next one.
  }
  return content;
}

void TokenCache::Store(const Content& content) const {
  std::string text;
  base::JsonWriter writer(text, {.Indented = true});
  writer.WriteStartObject();
  writer.WritePropertyName("entries");
  writer.WriteStartArray();
  for (const auto& entry : content.Entries) {
    writer.WriteStartObject();
    auto member = [&](std::string_view name, const std::string& value) {
      writer.WritePropertyName(name);
      writer.WriteString(value);
    };
    member("clientId", entry.ClientId);
    member("authority", entry.Authority);
    member("homeAccountId", entry.Account.HomeAccountId);
    member("username", entry.Account.Username);
    member("name", entry.Account.Name);
    member("oid", entry.Account.ObjectId);
    member("tid", entry.Account.TenantId);
    member("refreshToken", entry.RefreshToken);
    writer.WritePropertyName("accessTokens");
    writer.WriteStartArray();
    for (const auto& token : entry.AccessTokens) {
      writer.WriteStartObject();
      member("secret", token.Secret);
      writer.WritePropertyName("expiresOn");
      writer.WriteNumber(
          std::chrono::duration_cast<std::chrono::seconds>(token.ExpiresOn.time_since_epoch()).count());
      writer.WritePropertyName("scopes");
      writer.WriteStartArray();
      for (const auto& scope : token.Scopes) writer.WriteString(scope);
      writer.WriteEndArray();
      writer.WriteEndObject();
    }
    writer.WriteEndArray();
    writer.WriteEndObject();
  }
  writer.WriteEndArray();
  writer.WriteEndObject();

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
    if (entry.ClientId == clientId && entry.Authority == Key(authority)) accounts.push_back(entry.Account);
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
    bool covers = std::ranges::all_of(scopes, [&](const std::string& scope) {
      return std::ranges::any_of(
          token.Scopes, [&](const std::string& s) { return base::EqualsOrdinalIgnoreCase(s, scope); });
    });
    if (covers && token.ExpiresOn > validUntil && !token.Secret.empty()) return token;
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
    content.Entries.push_back({clientId, Key(authority), account, {}, {}});
    entry = &content.Entries.back();
  }
  entry->Account = account;
  if (!refreshToken.empty()) entry->RefreshToken = refreshToken;
  std::erase_if(entry->AccessTokens, [&](const CachedAccessToken& token) {
    return token.Scopes == accessToken.Scopes || token.ExpiresOn <= Clock::now();
  });
  entry->AccessTokens.push_back(accessToken);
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
           entry.Account.HomeAccountId == homeAccountId;
  });
  if (content.Entries.size() != before) Store(content);
}

}  // namespace host
