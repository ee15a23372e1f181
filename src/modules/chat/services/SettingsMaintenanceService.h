#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "base/CancellationToken.h"
#include "base/DateTime.h"
#include "base/Task.h"
#include "base/TimeProvider.h"
#include "modules/chat/contracts/ChatSettingsData.h"

namespace modules::chat {

class IChatStore;

// Resetting the settings, clearing the attachment cache and exporting every session.
class SettingsMaintenanceService {
 public:
  // Without a clock, the system's UTC time.
  explicit SettingsMaintenanceService(std::shared_ptr<IChatStore> store,
                                      std::shared_ptr<base::TimeProvider> clock = nullptr);

  // Every setting back to its default (empty model and system prompt); the accounts and the active
  // account stay.
  static ChatSettingsData Reset(const ChatSettingsData& settings, base::DateTime nowUtc);
  // Deletes every file under "attachments" in the chat data folder and gives the bytes deleted; folders
  // stay. Links are removed as links and never followed, so nothing outside the cache is touched.
  static std::int64_t ClearAttachmentCache(const std::filesystem::path& chatDataFolder);

  // What an export wrote.
  struct Exported {
    std::int32_t Count = 0;
    // Empty, or the sentence saying what the replaced file could not keep (another user's owner).
    std::string Note;
  };

  // Writes every session the store can load to one file at `path` and gives how many it wrote. The file
  // is written on the pool through a temporary beside it and moved over `path`, keeping the replaced
  // file's bits and, where the process may, its owner; a folder, a FIFO or a device there is an
  // IOException naming it, and the target stays as it was.
  base::Task<Exported> ExportSessionsAsync(std::filesystem::path path,
                                           base::CancellationToken cancellation = {});

 private:
  std::shared_ptr<IChatStore> store_;
  std::shared_ptr<base::TimeProvider> clock_;
};

}  // namespace modules::chat
