#include "modules/chat/services/FileApiKeyStore.h"

#include <sys/stat.h>

#include <utility>
#include <vector>

#include "base/Exceptions.h"
#include "base/Files.h"
#include "base/JsonReader.h"
#include "base/JsonWriter.h"

namespace modules::chat {
namespace {

// Takes every permission of group and others away from an existing path of ours.
void Tighten(const std::filesystem::path& path, mode_t keep) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return;
  if ((info.st_mode & 077) != 0) ::chmod(path.c_str(), info.st_mode & keep);
}

}  // namespace

FileApiKeyStore::FileApiKeyStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

base::JsonValue FileApiKeyStore::Load() const {
  const std::filesystem::path file = File();
  Tighten(file, 0700);
  try {
    std::optional<std::string> text = base::Files::ReadSmallFile(file);
    if (!text) return base::JsonValue::Object();
    base::JsonValue keys = base::JsonReader::Parse(*text);
    if (keys.Kind() == base::JsonValueKind::Object) return keys;
  } catch (const std::exception&) {
    // Unreadable: as good as empty; the next save replaces it.
  }
  return base::JsonValue::Object();
}

void FileApiKeyStore::Save(const base::JsonValue& keys) {
  if (::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST) {
    base::Files::CreateFolder(folder_.parent_path(), "key folder");
    if (::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST)
      throw base::IOException("Could not create the key folder '" + folder_.string() + "'.");
  }
  Tighten(folder_, 0700);
  base::Files::WriteAllTextAtomic(File(), base::JsonWriter::Serialize(keys), base::Files::Access::OwnerOnly);
}

std::optional<std::string> FileApiKeyStore::Read(const std::string& accountId) const {
  std::lock_guard lock(mutex_);
  base::JsonValue keys = Load();
  const base::JsonValue* key = keys.Find(accountId);
  if (!key || key->Kind() != base::JsonValueKind::String || key->GetString().empty()) return std::nullopt;
  return std::string(key->GetString());
}

void FileApiKeyStore::Keep(const std::string& accountId, const std::string& key) {
  std::lock_guard lock(mutex_);
  base::JsonValue keys = Load();
  std::vector<base::JsonMember> members;
  for (const base::JsonMember& member : keys.Members())
    if (std::string_view(member.Name) != accountId) members.push_back(member);
  members.push_back({accountId, base::JsonValue::String(key)});
  Save(base::JsonValue::Object(std::move(members)));
}

void FileApiKeyStore::Forget(const std::string& accountId) {
  std::lock_guard lock(mutex_);
  base::JsonValue keys = Load();
  std::vector<base::JsonMember> members;
  bool found = false;
  for (const base::JsonMember& member : keys.Members()) {
    if (std::string_view(member.Name) == accountId)
      found = true;
    else
      members.push_back(member);
  }
  if (found) Save(base::JsonValue::Object(std::move(members)));
}

}  // namespace modules::chat
