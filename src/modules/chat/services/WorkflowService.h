#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "base/TimeProvider.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/IWorkflowReferenceResolver.h"
#include "modules/chat/contracts/WorkflowDocument.h"
#include "modules/chat/services/WorkflowSaveResult.h"

namespace modules::chat {

class IChatStore;
class ILudrinSync;
class IWorkflowEngine;

// Opens, validates and commits, creates and deletes the user's workflows in the chat store.
class WorkflowService {
 public:
  // Answers the validator from the store as it was when the resolver was built.
  class StoreReferences : public IWorkflowReferenceResolver {
   public:
    StoreReferences(base::wire::List<ChatAgentData> agents, base::wire::List<WorkflowData> workflows,
                    std::optional<std::string> workflowId,
                    std::optional<std::vector<std::string>> enabledToolGrants);
    // A disabled agent counts as missing.
    bool AgentExists(const std::string& agentId) const override;
    // The workflow being validated cannot call itself.
    bool WorkflowExists(const std::string& workflowId) const override;
    bool ToolEnabled(const std::string& toolName) const override;

   private:
    base::wire::List<ChatAgentData> agents_;
    base::wire::List<WorkflowData> workflows_;
    std::optional<std::string> workflowId_;
    std::optional<std::vector<std::string>> enabledToolGrants_;
  };

  WorkflowService(std::shared_ptr<IChatStore> store, std::shared_ptr<ILudrinSync> sync,
                  std::shared_ptr<IWorkflowEngine> engine, std::shared_ptr<base::TimeProvider> clock);

  // The stored workflow's document; nothing when it has none or it does not read as a workflow.
  std::optional<WorkflowDocument> Read(const WorkflowData& stored) const;
  // Nothing for an unknown id or a stored document that does not read as a workflow.
  base::Task<std::optional<WorkflowDocument>> OpenAsync(std::string id,
                                                        base::CancellationToken cancellation = {});
  // Validates and stores an edited workflow; a validation error refuses it, and so does a name another
  // workflow has (ignoring case). An id no workflow has is stored as given; no id makes a new one.
  base::Task<WorkflowSaveResult> CommitAsync(std::optional<std::string> id, WorkflowDocument document,
                                             base::CancellationToken cancellation = {});
  // Gives a stored workflow a new name and changes nothing else: the stored steps stay as they are,
  // valid or not. Refused when another workflow has the name (ignoring case), as Create refuses it,
  // or when the workflow is gone or its document does not read.
  base::Task<WorkflowSaveResult> RenameAsync(std::string id, std::string name,
                                             base::CancellationToken cancellation = {});
  // Stores a new workflow unvalidated, unless its name is taken (ignoring case).
  base::Task<WorkflowSaveResult> CreateAsync(WorkflowDocument document,
                                             base::CancellationToken cancellation = {});
  base::Task<> DeleteAsync(std::string id, base::CancellationToken cancellation = {});
  base::Task<std::shared_ptr<IWorkflowReferenceResolver>> ResolverAsync(
      std::optional<std::string> workflowId, base::CancellationToken cancellation = {});

 private:
  // Create's sentence when a workflow other than `exceptId` has the name, ignoring case.
  static std::optional<std::string> TakenName(const base::wire::List<WorkflowData>& workflows,
                                              const std::string& name,
                                              const std::optional<std::string>& exceptId);
  WorkflowData Record(std::string id, const WorkflowDocument& document, base::DateTime createdUtc,
                      base::DateTime now) const;

  std::shared_ptr<IChatStore> store_;
  std::shared_ptr<ILudrinSync> sync_;
  std::shared_ptr<IWorkflowEngine> engine_;
  std::shared_ptr<base::TimeProvider> clock_;
};

}  // namespace modules::chat
