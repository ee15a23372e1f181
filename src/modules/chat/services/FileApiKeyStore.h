#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "base/FileLock.h"
#include "base/JsonValue.h"
#include "modules/chat/contracts/IApiKeyStore.h"

namespace modules::chat {

// Keeps API keys by account id in "api-keys.json" inside a folder of their own, readable by the owner
// only: the folder is made 0700 and the file 0600, and a file found readable by others is tightened
// before it is read (never through a link put in its place). Keys are never logged or shown. A change
// reads the file, changes one key and writes it back under a lock that every process of this user
// shares, so two programs keeping keys at once lose none. A file that cannot be read counts as holding
// none, and before the next save replaces it, it is kept aside as "api-keys.json.unreadable-<time>".
class FileApiKeyStore final : public IApiKeyStore {
 public:
  static constexpr const char* FileName = "api-keys.json";
  // Beside the file: what processes saving keys take turns on.
  static constexpr const char* LockName = "api-keys.json.lock";

  // `patience`: how long a change waits for another program holding the lock; past it the change is
  // refused with a sentence naming the file (an IOException), and nothing is written.
  explicit FileApiKeyStore(std::filesystem::path folder,
                           std::chrono::milliseconds patience = base::FileLock::DefaultPatience);

  std::optional<std::string> Read(const std::string& accountId) const override;
  void Keep(const std::string& accountId, const std::string& key) override;
  void Forget(const std::string& accountId) override;

  std::filesystem::path File() const { return folder_ / FileName; }

 private:
  // The keys the file holds; `damaged` says whether a file is there that could not be read.
  base::JsonValue Load(bool& damaged) const;
  // Under the lock: the keys as read, changed by `change`, written back unless it gives nothing.
  using Change = std::function<std::optional<base::JsonValue>(const base::JsonValue&)>;
  void Update(const Change& change);
  void MakeFolder() const;

  // The file as a read last found it (device, inode, size, change time) and the keys it held: the next
  // read that finds the file the same takes them without reading it again, so asking for a key on the
  // frame costs a stat. A save replaces the file, and with it what identifies it.
  struct Seen {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = -1;
    std::int64_t ChangedNs = 0;
    bool operator==(const Seen&) const = default;
  };
  std::optional<Seen> SeenNow() const;

  std::filesystem::path folder_;
  std::chrono::milliseconds patience_;
  mutable std::mutex readMutex_;
  mutable std::optional<Seen> seen_;
  mutable base::JsonValue seenKeys_;
  // Changes of this process take turns here before the lock; reads need neither, as a write replaces
  // the file whole.
  std::mutex mutex_;
};

}  // namespace modules::chat
