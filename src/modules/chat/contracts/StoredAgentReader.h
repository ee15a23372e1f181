#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"

namespace modules::chat {

class IChatStore;
struct ChatAgentData;
struct ChatSessionData;

// Finds a chat's agent among the stored ones: what a pane resuming a chat, Home's scoped send and the
// composition's first chat each need, beside the store rather than in any one of them.
class StoredAgentReader {
 public:
  // The agent a stored chat was last given: the last its agents lists; none for a chat no agent answered.
  static std::optional<std::string> AgentIdOf(const ChatSessionData& session);
  // The stored agent of that id; none without an id, or when it is gone.
  static base::Task<std::shared_ptr<const ChatAgentData>> ReadStoredAgentAsync(
      std::shared_ptr<IChatStore> store, std::optional<std::string> id, base::CancellationToken stop);
};

}  // namespace modules::chat
