#include "modules/chat/services/FileApiKeyStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/FileLock.h"
#include "base/Files.h"
#include "base/JsonReader.h"
#include "base/JsonWriter.h"
#include "base/TimeProvider.h"

namespace modules::chat {
namespace {

// Takes every permission of group and others away from a file or folder of ours. Opened without
// following a link, and changed through that descriptor: a link planted under our name leaves its
// target as it was, and nothing swapped in between the look and the change is touched.
void Tighten(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)) &&
      (info.st_mode & 077) != 0)
    ::fchmod(fd, info.st_mode & 0700);
  ::close(fd);
}

std::vector<base::JsonMember> Without(const base::JsonValue& keys, const std::string& accountId,
                                      bool& found) {
  std::vector<base::JsonMember> members;
  for (const base::JsonMember& member : keys.Members()) {
    if (std::string_view(member.Name) == accountId)
      found = true;
    else
      members.push_back(member);
  }
  return members;
}

}  // namespace

FileApiKeyStore::FileApiKeyStore(std::filesystem::path folder, std::chrono::milliseconds patience)
    : folder_(std::move(folder)), patience_(patience) {}

base::JsonValue FileApiKeyStore::Load(bool& damaged) const {
  damaged = false;
  const std::filesystem::path file = File();
  // A link in the file's place is not our file: neither read nor tightened, and kept aside like a
  // damaged file when the next save replaces it.
  struct stat info {};
  if (::lstat(file.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    damaged = true;
    return base::JsonValue::Object();
  }
  Tighten(file);
  try {
    std::optional<std::string> text = base::Files::ReadSmallFile(file);
    if (!text) return base::JsonValue::Object();
    base::JsonValue keys = base::JsonReader::Parse(*text);
    if (keys.Kind() == base::JsonValueKind::Object) return keys;
  } catch (const std::exception&) {
  }
  damaged = true;
  return base::JsonValue::Object();
}

void FileApiKeyStore::MakeFolder() const {
  if (::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST) {
    base::Files::CreateFolder(folder_.parent_path(), "key folder");
    if (::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST)
      throw base::IOException("Could not create the key folder '" + folder_.string() + "'.");
  }
  Tighten(folder_);
}

void FileApiKeyStore::Update(const Change& change) {
  MakeFolder();
  // Read, change and write back as one step for every process: a save never drops a key another
  // process kept since this one last read the file.
  const base::FileLock lock(folder_ / LockName, "the key file " + File().filename().string(), patience_);
  bool damaged = false;
  const base::JsonValue keys = Load(damaged);
  std::optional<base::JsonValue> changed = change(keys);
  if (!changed) return;
  if (damaged) {
    // Whatever it held may be the only copy of other accounts' keys: kept, never overwritten.
    if (const std::optional<std::filesystem::path> aside =
            base::Files::MoveAside(File(), base::TimeProvider::System()->UtcNow(), "key file")) {
      std::printf("tirsane-chat: %s could not be read; it is kept as %s and a new one is written\n",
                  File().filename().c_str(), aside->filename().c_str());
      std::fflush(stdout);
    }
  }
  base::Files::WriteAllTextAtomic(File(), base::JsonWriter::Serialize(*changed),
                                  base::Files::Access::OwnerOnly);
}

std::optional<FileApiKeyStore::Seen> FileApiKeyStore::SeenNow() const {
  struct stat info {};
  if (::lstat(File().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return Seen{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
              static_cast<std::int64_t>(info.st_size),
              static_cast<std::int64_t>(info.st_ctim.tv_sec) * 1'000'000'000 + info.st_ctim.tv_nsec};
}

std::optional<std::string> FileApiKeyStore::Read(const std::string& accountId) const {
  std::lock_guard lock(readMutex_);
  const std::optional<Seen> now = SeenNow();
  if (!now || now != seen_) {
    bool damaged = false;
    seenKeys_ = Load(damaged);
    // Seen as it was before the read: a change made meanwhile reads again next time.
    seen_ = damaged ? std::nullopt : now;
  }
  const base::JsonValue* key = seenKeys_.Find(accountId);
  if (!key || key->Kind() != base::JsonValueKind::String || key->GetString().empty()) return std::nullopt;
  return std::string(key->GetString());
}

void FileApiKeyStore::Keep(const std::string& accountId, const std::string& key) {
  std::lock_guard lock(mutex_);
  Update([&](const base::JsonValue& keys) -> std::optional<base::JsonValue> {
    bool found = false;
    std::vector<base::JsonMember> members = Without(keys, accountId, found);
    members.push_back({accountId, base::JsonValue::String(key)});
    return base::JsonValue::Object(std::move(members));
  });
}

void FileApiKeyStore::Forget(const std::string& accountId) {
  std::lock_guard lock(mutex_);
  // Nothing kept yet: nothing to forget, and no folder made for it.
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(File(), error))) return;
  Update([&](const base::JsonValue& keys) -> std::optional<base::JsonValue> {
    bool found = false;
    std::vector<base::JsonMember> members = Without(keys, accountId, found);
    if (!found) return std::nullopt;
    return base::JsonValue::Object(std::move(members));
  });
}

}  // namespace modules::chat
