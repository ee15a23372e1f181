#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "modules/chat/contracts/ILudrinSync.h"

namespace modules::chat {

class ChatRemoteSync;
class IChatStore;

// The services' best-effort mirror of single changes onto the remote chat store. Nothing is called
// while no remote store is open; a remote call that fails (cancellation included) drops the cached
// store so the next use opens it again, and the caller sees a completed task either way. Only a
// failure to open the remote store reaches the caller.
class LudrinSync final : public ILudrinSync {
 public:
  // Refuses a null `remote`.
  explicit LudrinSync(std::shared_ptr<ChatRemoteSync> remote);

  base::Task<std::optional<ChatSyncResult>> SyncAsync(base::CancellationToken cancellation) override;
  base::Task<> SaveSessionRemoteAsync(ChatSessionData session, base::CancellationToken cancellation) override;
  base::Task<> DeleteSessionRemoteAsync(std::string id, base::CancellationToken cancellation) override;
  base::Task<> DeleteAgentRemoteAsync(std::string id, base::CancellationToken cancellation) override;
  base::Task<> DeleteProjectRemoteAsync(std::string id, base::CancellationToken cancellation) override;

  using Operation = std::function<base::Task<>(IChatStore&)>;
  // The common body of the four single-record operations.
  base::Task<> BestEffort(Operation operation);

 private:
  std::shared_ptr<ChatRemoteSync> remote_;
};

}  // namespace modules::chat
