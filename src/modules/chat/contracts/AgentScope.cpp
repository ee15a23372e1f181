/*
 * Decides where an agent is offered and which grants it may hold, both from its project list. A
 * null or empty list makes it global, and MayHold then passes read-only grants only; the filters,
 * the mounting and the project edits build on that one check. The functions keep no state: they
 * return new lists or copies, preserve the order of what they filter and leave storing to the
 * caller.
 */
#include "modules/chat/contracts/AgentScope.h"

#include <algorithm>

#include "modules/chat/contracts/StoredRecords.h"

namespace modules::chat {
namespace {

bool Holds(const AgentScope::Names& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Names must match exactly, letter case included, in the built-in rows or the contributed ones.
bool Offered(const std::string& grant, AgentScope::Contributed contributed) {
  const auto named = [&grant](const ChatToolGrant& row) { return row.Name == grant; };
  const auto& builtIn = ChatToolPolicy::BuiltInGrants();
  return std::any_of(builtIn.begin(), builtIn.end(), named) ||
         std::any_of(contributed.begin(), contributed.end(), named);
}

}  // namespace

bool AgentScope::IsGlobal(const ChatAgentData& agent) {
  return !agent.ProjectIds || agent.ProjectIds->empty();
}

bool AgentScope::VisibleIn(const ChatAgentData& agent, const std::optional<std::string>& projectId) {
  // Past this test the project list is known to be non-null, so the search below may dereference
  // it.
  if (IsGlobal(agent)) return true;
  return projectId &&
         std::find(agent.ProjectIds->begin(), agent.ProjectIds->end(), *projectId) != agent.ProjectIds->end();
}

std::vector<ChatAgentData> AgentScope::OfferedIn(std::span<const ChatAgentData> agents,
                                                 const std::optional<std::string>& projectId) {
  std::vector<ChatAgentData> offered;
  for (const auto& agent : agents)
    if (agent.Enabled && VisibleIn(agent, projectId)) offered.push_back(agent);
  return offered;
}

bool AgentScope::MayHold(const ChatAgentData& agent, const std::string& grant, Contributed contributed) {
  return !IsGlobal(agent) || ChatToolPolicy::IsReadOnly(grant, contributed);
}

AgentScope::Names AgentScope::Permitted(const ChatAgentData& agent, const Names& grants,
                                        Contributed contributed) {
  Names kept;
  for (const auto& grant : grants)
    if (MayHold(agent, grant, contributed)) kept.push_back(grant);
  return kept;
}

AgentScope::Names AgentScope::PermittedKeepingUnoffered(const ChatAgentData& agent, const Names& grants,
                                                        Contributed contributed) {
  Names kept;
  // Dropping an unoffered grant would lose it once the agent is stored, even if its module is
  // composed again later.
  for (const auto& grant : grants)
    if (!Offered(grant, contributed) || MayHold(agent, grant, contributed)) kept.push_back(grant);
  return kept;
}

AgentScope::Names AgentScope::MountedGrants(const ChatAgentData* agent, const std::optional<Names>& enabled,
                                            Contributed contributed) {
  const std::optional<Names> narrow = agent ? NamesOf(agent->ToolGrants) : std::nullopt;
  Names effective = ChatToolPolicy::Effective(enabled, narrow, contributed);
  // The scope filter runs last, and it is the strict one: a grant kept in the stored list only
  // because it is not offered gets no exemption here. Without an agent there is no scope to apply.
  return agent ? Permitted(*agent, effective, contributed) : effective;
}

ChatAgentData AgentScope::WithProject(const ChatAgentData& agent, const std::string& projectId, bool tick,
                                      base::DateTime now, const Names& fallback, Contributed contributed) {
  std::vector<NullableText> projects;
  // Taking the id out first prevents a duplicate on ticking: [a, b] with a ticked becomes [b, a].
  // A null list ends up as an empty or one-entry list.
  if (agent.ProjectIds)
    for (const auto& id : *agent.ProjectIds)
      if (id != projectId) projects.push_back(id);
  if (tick) projects.push_back(projectId);

  ChatAgentData copy = agent;
  // Must come before the grants are filtered, because the filter reads the scope from `copy`. With
  // the old projects still in place, an agent that just became global would keep grants that are
  // not read-only.
  copy.ProjectIds = base::wire::MakeList(std::move(projects));
  copy.UpdatedUtc = now;
  // An agent without its own list leaves here with an explicit one, drawn from the fallback.
  const Names held = NamesOf(agent.ToolGrants).value_or(fallback);
  copy.ToolGrants = TextListOf(PermittedKeepingUnoffered(copy, held, contributed));
  return copy;
}

AgentScope::Names AgentScope::GrantsLostByUnticking(const ChatAgentData& agent, const std::string& projectId,
                                                    const Names& fallback, Contributed contributed) {
  const Names held = NamesOf(agent.ToolGrants).value_or(fallback);
  // Runs the real untick on a copy, so the answer agrees with what the edit will do; the time is
  // irrelevant as the copy is discarded. An agent in [p] loses its offered grants that are not
  // read-only, while one in [p, q] stays scoped by q and loses none.
  const ChatAgentData after = WithProject(agent, projectId, false, agent.UpdatedUtc, fallback, contributed);
  const Names kept = NamesOf(after.ToolGrants).value_or(fallback);
  Names lost;
  for (const auto& grant : held)
    if (!Holds(kept, grant)) lost.push_back(grant);
  return lost;
}

}  // namespace modules::chat
