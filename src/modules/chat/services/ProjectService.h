#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/TimeProvider.h"
#include "modules/chat/contracts/ChatProjectData.h"
#include "modules/chat/services/ProjectEdit.h"

namespace modules::chat {

class IChatStore;
class ILudrinSync;

// The project operations: each writes to the chat store first and then brings the install's copy
// along. The default agent is set through AgentService.
class ProjectService {
 public:
  using Callback = std::function<void()>;

  ProjectService(std::shared_ptr<IChatStore> store, std::shared_ptr<ILudrinSync> sync,
                 std::shared_ptr<base::TimeProvider> clock);

  // The project to save over `existing` (a new one when absent); nothing for a blank name.
  std::optional<ChatProjectData> Prepare(const std::optional<ChatProjectData>& existing,
                                         const ProjectEdit& edit) const;
  // `saved` runs once the store has the project, before the sync.
  base::Task<> SaveAsync(ChatProjectData project, Callback saved = {},
                         base::CancellationToken cancellation = {});
  // Leaves a tombstone here and deletes the install's copy, then runs `deleted`.
  base::Task<> DeleteAsync(std::string id, Callback deleted = {}, base::CancellationToken cancellation = {});
  // A document under a name the project already has (exactly) replaces it and moves to the end;
  // nothing for an unknown project.
  base::Task<std::optional<ChatProjectData>> AddDocumentAsync(std::string projectId, ProjectDocument document,
                                                              base::CancellationToken cancellation = {});

 private:
  std::shared_ptr<IChatStore> store_;
  std::shared_ptr<ILudrinSync> sync_;
  std::shared_ptr<base::TimeProvider> clock_;
};

}  // namespace modules::chat
