#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace modules::chat {

// What leaves the machine with sync and what never does, and the masking that keeps every credential of
// the storage connection off the screen.
class DataSyncPolicy {
 public:
  static const std::vector<std::string>& Synced();
  static const std::vector<std::string>& NeverSynced();
  // "Sync covers … . Never synced: … ."
  static std::string SyncCaption();
  // "a", "a and b", "a, b and c".
  static std::string Join(const std::vector<std::string>& items);
  // Scheme, host, port and path stay; user information, query values, further parameters, the fragment
  // and every key-value pair but the endpoint become "…". For display only.
  static std::string Mask(const std::optional<std::string>& value);
};

}  // namespace modules::chat
