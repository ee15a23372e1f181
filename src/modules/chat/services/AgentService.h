#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/TimeProvider.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/services/AgentDraft.h"
#include "modules/chat/services/AgentPrepareResult.h"

namespace modules::chat {

class IChatStore;
class ILudrinSync;

// The agent operations: each writes to the chat store first and then brings the install's copy along.
class AgentService {
 public:
  AgentService(std::shared_ptr<IChatStore> store, std::shared_ptr<ILudrinSync> sync,
               std::shared_ptr<base::TimeProvider> clock);

  // Checks the draft and builds the agent to commit over `existing` (a new agent when absent); saves
  // nothing.
  AgentPrepareResult Prepare(const AgentDraft& draft, const std::optional<ChatAgentData>& existing) const;
  base::Task<> CommitAsync(ChatAgentData agent, base::CancellationToken cancellation = {});
  // Leaves a tombstone here and deletes the install's copy; an unknown id is no error.
  base::Task<> DeleteAsync(std::string id, base::CancellationToken cancellation = {});
  // The stored agent, unsaved when it already has that value; nothing for an unknown id.
  base::Task<std::optional<ChatAgentData>> SetEnabledAsync(std::string id, bool enabled,
                                                           base::CancellationToken cancellation = {});
  base::Task<ChatAgentData> DuplicateAsync(ChatAgentData source, std::vector<std::string> existingNames,
                                           std::vector<ChatToolGrant> contributed,
                                           base::CancellationToken cancellation = {});
  // Makes the agent the project's default, or stops it being one; the stored project, unsaved, when
  // nothing changes; nothing for an unknown project.
  base::Task<std::optional<ChatProjectData>> SetDefaultAgentAsync(std::string projectId, std::string agentId,
                                                                  bool makeDefault,
                                                                  base::CancellationToken cancellation = {});

 private:
  std::shared_ptr<IChatStore> store_;
  std::shared_ptr<ILudrinSync> sync_;
  std::shared_ptr<base::TimeProvider> clock_;
};

}  // namespace modules::chat
