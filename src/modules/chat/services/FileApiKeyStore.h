#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "base/JsonValue.h"
#include "modules/chat/contracts/IApiKeyStore.h"

namespace modules::chat {

// Keeps API keys by account id in "api-keys.json" inside a folder of their own, readable by the owner
// only: the folder is made 0700 and the file 0600, and a file found readable by others is tightened
// before it is read. Keys are never logged or shown; a file that cannot be read counts as holding none.
class FileApiKeyStore final : public IApiKeyStore {
 public:
  static constexpr const char* FileName = "api-keys.json";

  explicit FileApiKeyStore(std::filesystem::path folder);

  std::optional<std::string> Read(const std::string& accountId) const override;
  void Keep(const std::string& accountId, const std::string& key) override;
  void Forget(const std::string& accountId) override;

  std::filesystem::path File() const { return folder_ / FileName; }

 private:
  base::JsonValue Load() const;
  void Save(const base::JsonValue& keys);

  std::filesystem::path folder_;
  mutable std::mutex mutex_;
};

}  // namespace modules::chat
