#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/TimeProvider.h"
#include "modules/chat/contracts/ChatSessionData.h"

namespace modules::chat {

class IChatStore;
class ILudrinSync;

// The session operations of the chat panel: each writes to the chat store first and then brings the
// install's copy along. An unknown session is no error.
class SessionService {
 public:
  SessionService(std::shared_ptr<IChatStore> store, std::shared_ptr<ILudrinSync> sync,
                 std::shared_ptr<base::TimeProvider> clock);

  // False for an unknown session.
  base::Task<bool> RenameAsync(std::string id, std::string title, base::CancellationToken cancellation = {});
  // Leaves a tombstone here and deletes the install's copy.
  base::Task<> DeleteAsync(std::string id, base::CancellationToken cancellation = {});
  base::Task<bool> SetFoldersAsync(std::string id, base::wire::List<LinkedFolder> folders,
                                   base::CancellationToken cancellation = {});
  // Drops the folders whose path is exactly `path` and saves, also when none was dropped; only the
  // install's copy of this session is updated. Nothing for an unknown session.
  base::Task<std::optional<ChatSessionData>> UnlinkFolderAsync(std::string id, std::string path,
                                                               base::CancellationToken cancellation = {});

 private:
  // Loads the session, lets `change` edit it, saves it stamped now and syncs; false when it is missing.
  base::Task<bool> ChangeAndSyncAsync(std::string id, std::function<void(ChatSessionData&)> change,
                                      base::CancellationToken cancellation);

  std::shared_ptr<IChatStore> store_;
  std::shared_ptr<ILudrinSync> sync_;
  std::shared_ptr<base::TimeProvider> clock_;
};

}  // namespace modules::chat
