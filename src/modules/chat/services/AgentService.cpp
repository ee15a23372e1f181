/*
 * Turns an agent draft into a stored agent, and changes stored agents and a project's default
 * agent. Prepare only computes: it merges the draft with the existing agent, settles the tool
 * grants by scope and returns an error or an agent, which the caller then hands to CommitAsync.
 * The methods that write await the store before they start the sync, so a store call that throws
 * leaves the sync unstarted. SetEnabledAsync and SetDefaultAgentAsync return before any write when
 * there is nothing to change.
 */
#include "modules/chat/services/AgentService.h"

#include <algorithm>

#include "base/Text.h"
#include "modules/chat/contracts/AgentDuplicate.h"
#include "modules/chat/contracts/AgentScope.h"
#include "modules/chat/contracts/IChatStore.h"
#include "modules/chat/contracts/ILudrinSync.h"
#include "modules/chat/contracts/StoredRecords.h"

namespace modules::chat {
namespace {

bool Holds(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

AgentService::AgentService(std::shared_ptr<IChatStore> store, std::shared_ptr<ILudrinSync> sync,
                           std::shared_ptr<base::TimeProvider> clock)
    : store_(std::move(store)), sync_(std::move(sync)), clock_(std::move(clock)) {}

AgentPrepareResult AgentService::Prepare(const AgentDraft& draft,
                                         const std::optional<ChatAgentData>& existing) const {
  // A blank name is the one reason to refuse a draft.
  if (base::IsBlank(draft.Name))
    return AgentPrepareResult{"Give the agent a name before saving.", std::nullopt};

  const base::DateTime now = clock_->UtcNow();
  const auto& contributed = draft.Contributed();
  // Collects the built-in and contributed grant names, because the ticks alone cannot tell a grant
  // the user cleared from one that was not on offer.
  std::vector<std::string> offered;
  for (const auto& grant : ChatToolPolicy::BuiltInGrants()) offered.push_back(grant.Name);
  for (const auto& grant : contributed) offered.push_back(grant.Name);

  const auto previousGrants = existing ? NamesOf(existing->ToolGrants) : std::nullopt;
  const auto kept = ChatToolPolicy::KeepUnoffered(draft.TickedGrants, offered, previousGrants);
  // Both tests are needed. With three grants offered, three kept names of which one was not
  // offered fail the second test, and four kept names that include all three fail the first.
  const bool allTicked = kept.size() == offered.size() &&
                         std::all_of(offered.begin(), offered.end(),
                                     [&kept](const std::string& name) { return Holds(kept, name); });

  // Starting from the existing agent keeps its id and the other fields that the draft does not
  // set.
  ChatAgentData agent = existing ? *existing : ChatAgentData::Create(NewRecordId(), std::string(), now);
  agent.Name = base::Trim(draft.Name);
  agent.Instructions = draft.Instructions;
  agent.Model = base::Trim(draft.Model);
  agent.SolutionTools = draft.SolutionTools;
  agent.FolderTools = draft.FolderTools;
  // A full set of ticks is stored as null rather than as a list of names; the scope step at the
  // end can still turn it into a list.
  agent.ToolGrants = allTicked ? nullptr : TextListOf(kept);
  if (draft.TickedModuleIds) {
    const auto previousModules = existing ? NamesOf(existing->ModuleTools) : std::nullopt;
    agent.ModuleTools = TextListOf(ChatToolPolicy::KeepUnoffered(
        *draft.TickedModuleIds, draft.OfferedModuleIds.value_or(std::vector<std::string>()),
        previousModules));
  } else {
    // The editor showed no module choice, so the existing agent's module tools stay as they were.
    agent.ModuleTools = existing ? existing->ModuleTools : nullptr;
  }
  agent.ProjectIds = TextListOf(draft.TickedProjectIds);
  agent.RunnerId = draft.RunnerId;
  agent.SkillIds = draft.TickedSkillIds ? TextListOf(*draft.TickedSkillIds) : EmptyTextList();
  agent.UpdatedUtc = now;

  // Runs after the other fields are set, because AgentScope decides from the agent itself. An
  // explicit list is filtered by that scope, a null list on a global agent becomes an explicit
  // list built from the default grants, and a null list on any other agent stays null.
  if (const auto grants = NamesOf(agent.ToolGrants))
    agent.ToolGrants = TextListOf(AgentScope::PermittedKeepingUnoffered(agent, *grants, contributed));
  else if (AgentScope::IsGlobal(agent))
    agent.ToolGrants = TextListOf(
        AgentScope::Permitted(agent, ChatToolPolicy::DefaultEnabledWith(contributed), contributed));
  return AgentPrepareResult{std::nullopt, std::move(agent)};
}

base::Task<> AgentService::CommitAsync(ChatAgentData agent, base::CancellationToken cancellation) {
  auto saving = store_->SaveAgentAsync(std::move(agent), cancellation);
  co_await std::move(saving);
  auto syncing = sync_->SyncAsync(cancellation);
  co_await std::move(syncing);
}

// Deletes from the store, then remotely, then syncs; a step that throws skips the ones after it.
// The id is taken by value so that it lives in the coroutine across the awaits.
base::Task<> AgentService::DeleteAsync(std::string id, base::CancellationToken cancellation) {
  auto deleting = store_->DeleteAgentAsync(id, cancellation);
  co_await std::move(deleting);
  auto remote = sync_->DeleteAgentRemoteAsync(id, cancellation);
  co_await std::move(remote);
  auto syncing = sync_->SyncAsync(cancellation);
  co_await std::move(syncing);
}

base::Task<std::optional<ChatAgentData>> AgentService::SetEnabledAsync(std::string id, bool enabled,
                                                                       base::CancellationToken cancellation) {
  auto listing = store_->ListAgentsAsync(cancellation);
  const auto agents = co_await std::move(listing);
  std::optional<ChatAgentData> agent = FindById(agents, id);
  // Leaves before the timestamp is touched, so asking for the value already set does not make the
  // agent look newly updated.
  if (!agent || agent->Enabled == enabled) co_return agent;
  agent->Enabled = enabled;
  agent->UpdatedUtc = clock_->UtcNow();
  // Commits a copy, as the agent is still returned afterwards.
  auto committing = CommitAsync(*agent, cancellation);
  co_await std::move(committing);
  co_return agent;
}

base::Task<ChatAgentData> AgentService::DuplicateAsync(ChatAgentData source,
                                                       std::vector<std::string> existingNames,
                                                       std::vector<ChatToolGrant> contributed,
                                                       base::CancellationToken cancellation) {
  // The copy gets its own id and the current time; the source is not written.
  ChatAgentData copy =
      AgentDuplicate::Of(source, existingNames, NewRecordId(), clock_->UtcNow(), contributed);
  auto saving = store_->SaveAgentAsync(copy, cancellation);
  co_await std::move(saving);
  auto syncing = sync_->SyncAsync(cancellation);
  co_await std::move(syncing);
  co_return copy;
}

base::Task<std::optional<ChatProjectData>> AgentService::SetDefaultAgentAsync(
    std::string projectId, std::string agentId, bool makeDefault, base::CancellationToken cancellation) {
  auto listing = store_->ListProjectsAsync(cancellation);
  const auto projects = co_await std::move(listing);
  std::optional<ChatProjectData> project = FindById(projects, projectId);
  if (!project) co_return std::nullopt;
  // With "a" as the default, switching "b" off changes nothing, switching "a" off clears the
  // default, and switching "b" on replaces "a".
  NullableText next = project->DefaultAgentId;
  if (makeDefault)
    next = agentId;
  else if (project->DefaultAgentId == agentId)
    next = std::nullopt;
  if (next == project->DefaultAgentId) co_return project;
  project->DefaultAgentId = std::move(next);
  project->UpdatedUtc = clock_->UtcNow();
  auto saving = store_->SaveProjectAsync(*project, cancellation);
  co_await std::move(saving);
  auto syncing = sync_->SyncAsync(cancellation);
  co_await std::move(syncing);
  co_return project;
}

}  // namespace modules::chat
