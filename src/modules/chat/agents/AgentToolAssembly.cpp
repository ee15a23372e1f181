/*
 * Gathers the tools of the available sources once, at construction, and later selects from them
 * for an agent. The constructor records a grant row for each source tool and refuses duplicate
 * names. Assemble then filters twice: by the modules the agent offers, and by the grants mounted
 * for it.
 */
#include "modules/chat/agents/AgentToolAssembly.h"

#include <algorithm>
#include <set>

#include "base/Exceptions.h"
#include "modules/chat/contracts/AgentScope.h"
#include "modules/chat/contracts/ChatToolPolicy.h"

namespace modules::chat {

AgentToolAssembly::AgentToolAssembly(
    const std::vector<std::shared_ptr<application::IAgentToolSource>>& sources) {
  // Seeded with the built-in names, so a source tool cannot share one. Unavailable sources are
  // skipped before they claim names, so two sources may declare the same name as long as one of
  // them is unavailable here.
  std::set<std::string> taken;
  for (const ChatToolGrant& grant : ChatToolPolicy::BuiltInGrants()) taken.insert(grant.Name);
  for (const auto& source : sources) {
    if (!source) throw base::ArgumentNullException("sources");
    if (!source->Available()) continue;
    sources_.push_back(source);
    for (const application::AgentToolDescriptor& tool : source->Tools()) {
      if (!taken.insert(tool.Name).second)
        throw base::InvalidOperationException("Tool name '" + tool.Name + "' (module '" + source->ModuleId() +
                                              "') is already taken — by another source or by the built-in "
                                              "catalog. One name, one tool, one grant row.");
      grants_.push_back(
          {tool.Name, tool.Risk, tool.DefaultEnabled, false, source->ModuleId(), tool.ApprovalQuestion});
    }
  }
  for (const auto& source : sources_) modules_.push_back({source->ModuleId(), source->Scope()});
}

std::vector<application::AgentTool> AgentToolAssembly::Assemble(
    const ChatAgentData* agent, const std::optional<std::vector<std::string>>& enabled,
    const std::vector<application::AgentTool>& builtIns) const {
  std::vector<application::AgentTool> candidates = builtIns;
  for (const auto& source : sources_) {
    // Without an agent every kept source contributes. With one, an unset or empty module list
    // contributes no source tools, and null ids in it match nothing.
    if (agent) {
      const auto& offered = agent->ModuleTools;
      if (!offered || std::none_of(offered->begin(), offered->end(),
                                   [&](const auto& id) { return id && *id == source->ModuleId(); }))
        continue;
    }
    for (const application::AgentToolDescriptor& tool : source->Tools())
      candidates.push_back(
          {tool.Name, tool.Description, tool.Implementation, tool.ApprovalQuestion, nullptr});
  }
  ChatToolPolicy::Names mounted = AgentScope::MountedGrants(agent, enabled, grants_);
  std::vector<application::AgentTool> tools;
  // Built-ins pass the same grant check as source tools, and the result keeps candidate order:
  // built-ins first, then sources as registered.
  for (application::AgentTool& candidate : candidates)
    if (ChatToolPolicy::Mounts(candidate.Name, mounted, grants_)) tools.push_back(std::move(candidate));
  return tools;
}

}  // namespace modules::chat
