#pragma once

#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "modules/chat/contracts/ChatSessionData.h"
#include "modules/chat/contracts/ChatSyncResult.h"

namespace modules::chat {

// How the chat services reach the install's copy after a change they stored. None of these fails its
// caller: a remote that cannot be reached leaves the work local.
class ILudrinSync {
 public:
  virtual ~ILudrinSync() = default;

  // A two-store sync; nothing when there is no remote or it failed.
  virtual base::Task<std::optional<ChatSyncResult>> SyncAsync(base::CancellationToken cancellation) = 0;
  // Best-effort single-record changes on the remote store, when there is one.
  virtual base::Task<> SaveSessionRemoteAsync(ChatSessionData session,
                                              base::CancellationToken cancellation) = 0;
  virtual base::Task<> DeleteSessionRemoteAsync(std::string id, base::CancellationToken cancellation) = 0;
  virtual base::Task<> DeleteAgentRemoteAsync(std::string id, base::CancellationToken cancellation) = 0;
  virtual base::Task<> DeleteProjectRemoteAsync(std::string id, base::CancellationToken cancellation) = 0;
};

}  // namespace modules::chat
