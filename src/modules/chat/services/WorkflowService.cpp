/*
 * Loads workflow documents from stored records and writes them back, keeping names unique
 * regardless of case. Commit, create and rename first list the store and look for a clash; only a
 * commit also runs the engine's validator, against a snapshot of agents, workflows and tool grants
 * that the resolver takes from the same store. Expected refusals come back as a sentence in the
 * result, not as exceptions. Saves and deletes are awaited before the sync starts, so the sync
 * runs on a store that already holds the change.
 */
#include "modules/chat/services/WorkflowService.h"

#include <algorithm>

#include "base/JsonException.h"
#include "base/Text.h"
#include "modules/chat/contracts/ChatToolPolicy.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/ILudrinSync.h"
#include "modules/chat/contracts/IWorkflowEngine.h"
#include "modules/chat/contracts/StoredRecords.h"

namespace modules::chat {

WorkflowService::StoreReferences::StoreReferences(base::wire::List<ChatAgentData> agents,
                                                  base::wire::List<WorkflowData> workflows,
                                                  std::optional<std::string> workflowId,
                                                  std::optional<std::vector<std::string>> enabledToolGrants)
    : agents_(std::move(agents)),
      workflows_(std::move(workflows)),
      workflowId_(std::move(workflowId)),
      enabledToolGrants_(std::move(enabledToolGrants)) {}

bool WorkflowService::StoreReferences::AgentExists(const std::string& agentId) const {
  const auto agent = FindById(agents_, agentId);
  return agent && agent->Enabled;
}

// With no workflow id set the comparison is never true, so nothing is excluded. That suits a
// workflow not stored yet: its id is missing from the list, and the lookup turns it down anyway.
bool WorkflowService::StoreReferences::WorkflowExists(const std::string& workflowId) const {
  if (workflowId_ == workflowId) return false;
  return FindById(workflows_, workflowId).has_value();
}

bool WorkflowService::StoreReferences::ToolEnabled(const std::string& toolName) const {
  const auto effective = ChatToolPolicy::Effective(enabledToolGrants_, std::nullopt, {});
  return ChatToolPolicy::Mounts(toolName, effective, {});
}

WorkflowService::WorkflowService(std::shared_ptr<IChatStore> store, std::shared_ptr<ILudrinSync> sync,
                                 std::shared_ptr<IWorkflowEngine> engine,
                                 std::shared_ptr<base::TimeProvider> clock)
    : store_(std::move(store)),
      sync_(std::move(sync)),
      engine_(std::move(engine)),
      clock_(std::move(clock)) {}

// The name and description are held both in the record and inside the serialized document, so
// whatever changes one must change the other, as the rename does.
WorkflowData WorkflowService::Record(std::string id, const WorkflowDocument& document,
                                     base::DateTime createdUtc, base::DateTime now) const {
  WorkflowData record{std::move(id), document.Name, engine_->Serialize(document), createdUtc, now};
  record.Description = document.Description;
  return record;
}

base::Task<std::optional<WorkflowDocument>> WorkflowService::OpenAsync(std::string id,
                                                                       base::CancellationToken cancellation) {
  auto listing = store_->ListWorkflowsAsync(cancellation);
  const auto workflows = co_await std::move(listing);
  const auto stored = FindById(workflows, id);
  if (!stored) co_return std::nullopt;
  co_return Read(*stored);
}

std::optional<WorkflowDocument> WorkflowService::Read(const WorkflowData& stored) const {
  if (!stored.Document) return std::nullopt;
  // Only a JSON failure counts as unreadable; any other exception from the engine passes through
  // to the caller.
  try {
    return engine_->Deserialize(*stored.Document);
  } catch (const base::JsonException&) {
    return std::nullopt;
  }
}

base::Task<WorkflowSaveResult> WorkflowService::CommitAsync(std::optional<std::string> id,
                                                            WorkflowDocument document,
                                                            base::CancellationToken cancellation) {
  auto listing = store_->ListWorkflowsAsync(cancellation);
  const auto workflows = co_await std::move(listing);
  // From here on, an id that no workflow has differs from no id at all: the first is kept for the
  // new record, the second gets a generated one.
  const auto existing = id ? FindById(workflows, *id) : std::nullopt;

  // Checked before validating, so a refusal over the name carries an empty problem list. Passing
  // the workflow's own id lets it keep its name when saved again.
  if (auto taken = TakenName(workflows, document.Name, existing ? existing->Id : id))
    co_return WorkflowSaveResult{std::nullopt, std::move(taken)};

  auto resolving = ResolverAsync(existing ? existing->Id : std::nullopt, cancellation);
  const auto resolver = co_await std::move(resolving);
  auto problems = base::wire::MakeList(engine_->Validate(document, *resolver));
  // The first error supplies the refusal, while the whole list goes back with it: a warning, error
  // A and error B refuse with A's message and return all three. Problems of other severities do
  // not block the save and are returned with the stored record.
  const auto error = std::find_if(problems->begin(), problems->end(), [](const WorkflowProblem& problem) {
    return problem.Severity == WorkflowSeverity::Error;
  });
  if (error != problems->end()) co_return WorkflowSaveResult{std::nullopt, error->Message, problems};

  // Read once, so a new workflow has equal created and updated times; an existing one keeps its
  // created time and only the updated one moves.
  const base::DateTime now = clock_->UtcNow();
  // With id "w1" stored, the record replaces it under "w1"; with "w1" unknown, a record is created
  // as "w1"; without an id, a new one is generated.
  std::string recordId = existing ? *existing->Id : id ? *id : NewRecordId();
  WorkflowData record = Record(std::move(recordId), document, existing ? existing->CreatedUtc : now, now);
  auto saving = store_->SaveWorkflowAsync(record, cancellation);
  co_await std::move(saving);
  // Reached only when the save did not throw, so a failed save starts no sync.
  auto syncing = sync_->SyncAsync(cancellation);
  co_await std::move(syncing);
  co_return WorkflowSaveResult{std::move(record), std::nullopt, problems};
}

base::Task<WorkflowSaveResult> WorkflowService::CreateAsync(WorkflowDocument document,
                                                            base::CancellationToken cancellation) {
  auto listing = store_->ListWorkflowsAsync(cancellation);
  const auto workflows = co_await std::move(listing);
  // No id is excepted, so every stored workflow with a name can clash.
  if (auto taken = TakenName(workflows, document.Name, std::nullopt))
    co_return WorkflowSaveResult{std::nullopt, std::move(taken)};

  const base::DateTime now = clock_->UtcNow();
  WorkflowData record = Record(NewRecordId(), document, now, now);
  auto saving = store_->SaveWorkflowAsync(record, cancellation);
  co_await std::move(saving);
  auto syncing = sync_->SyncAsync(cancellation);
  co_await std::move(syncing);
  // The problem list is empty because nothing was validated, which says nothing about whether the
  // workflow could run.
  co_return WorkflowSaveResult{std::move(record), std::nullopt};
}

base::Task<WorkflowSaveResult> WorkflowService::RenameAsync(std::string id, std::string name,
                                                            base::CancellationToken cancellation) {
  auto listing = store_->ListWorkflowsAsync(cancellation);
  const auto workflows = co_await std::move(listing);
  // Excepting the workflow's own id allows a change of case alone, such as "Report" to "report".
  // The check comes before the lookup, so an unknown id with a taken name gets the sentence about
  // the name.
  if (auto taken = TakenName(workflows, name, id))
    co_return WorkflowSaveResult{std::nullopt, std::move(taken)};
  const auto stored = FindById(workflows, id);
  // An unknown id, a record without a document and a document that fails to parse all leave this
  // empty and share the one refusal below.
  std::optional<WorkflowDocument> document;
  if (stored && stored->Document) {
    try {
      document = engine_->Deserialize(*stored->Document);
    } catch (const base::JsonException&) {
    }
  }
  if (!document)
    co_return WorkflowSaveResult{
        std::nullopt, std::string("That workflow could not be opened \u2014 its document is unreadable.")};
  document->Name = name;
  // Starting from the stored record keeps its id, description and created time; only the name, the
  // document and the updated time are replaced.
  WorkflowData record = *stored;
  record.Name = name;
  record.Document = engine_->Serialize(*document);
  record.UpdatedUtc = clock_->UtcNow();
  auto saving = store_->SaveWorkflowAsync(record, cancellation);
  co_await std::move(saving);
  auto syncing = sync_->SyncAsync(cancellation);
  co_await std::move(syncing);
  co_return WorkflowSaveResult{std::move(record), std::nullopt};
}

std::optional<std::string> WorkflowService::TakenName(const base::wire::List<WorkflowData>& workflows,
                                                      const std::string& name,
                                                      const std::optional<std::string>& exceptId) {
  // A null list has no names to clash with. Records without a name are skipped below, and the
  // sentence quotes the stored spelling: asking for "daily" when "Daily" exists names 'Daily'.
  if (!workflows) return std::nullopt;
  for (const auto& stored : *workflows)
    if (stored.Name && base::EqualsOrdinalIgnoreCase(*stored.Name, name) &&
        !(exceptId && stored.Id == exceptId))
      return "A workflow named '" + *stored.Name + "' already exists.";
  return std::nullopt;
}

base::Task<> WorkflowService::DeleteAsync(std::string id, base::CancellationToken cancellation) {
  auto deleting = store_->DeleteWorkflowAsync(std::move(id), cancellation);
  co_await std::move(deleting);
  auto syncing = sync_->SyncAsync(cancellation);
  co_await std::move(syncing);
}

// The three reads run one after another and the resolver keeps their results, so later changes to
// the store do not reach it; build a new one for each validation. When no settings are stored, the
// grants stay unset rather than becoming an empty list.
base::Task<std::shared_ptr<IWorkflowReferenceResolver>> WorkflowService::ResolverAsync(
    std::optional<std::string> workflowId, base::CancellationToken cancellation) {
  auto listingAgents = store_->ListAgentsAsync(cancellation);
  auto agents = co_await std::move(listingAgents);
  auto listingWorkflows = store_->ListWorkflowsAsync(cancellation);
  auto workflows = co_await std::move(listingWorkflows);
  auto loading = store_->LoadSettingsAsync(cancellation);
  const auto settings = co_await std::move(loading);
  auto grants = settings ? NamesOf(settings->EnabledToolGrants) : std::nullopt;
  co_return std::make_shared<StoreReferences>(std::move(agents), std::move(workflows), std::move(workflowId),
                                              std::move(grants));
}

}  // namespace modules::chat
