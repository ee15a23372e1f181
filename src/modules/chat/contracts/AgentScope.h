#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatToolPolicy.h"

namespace modules::chat {

// What ties an agent's grants to its projects. An agent without projects is global: offered everywhere
// and holding read-only grants only; an agent with projects is offered only inside them and may hold
// any grant. Grants are names; `contributed` are the grants the composed modules add.
class AgentScope {
 public:
  using Names = ChatToolPolicy::Names;
  using Contributed = std::span<const ChatToolGrant>;

  static bool IsGlobal(const ChatAgentData& agent);
  // A null project id stands for a chat outside any project.
  static bool VisibleIn(const ChatAgentData& agent, const std::optional<std::string>& projectId);
  // The enabled agents visible in the project, in their order.
  static std::vector<ChatAgentData> OfferedIn(std::span<const ChatAgentData> agents,
                                              const std::optional<std::string>& projectId);
  static bool MayHold(const ChatAgentData& agent, const std::string& grant, Contributed contributed);
  static Names Permitted(const ChatAgentData& agent, const Names& grants, Contributed contributed);
  // As Permitted, but a grant no catalogue row offers now (its module is not composed in this run)
  // is kept untouched.
  static Names PermittedKeepingUnoffered(const ChatAgentData& agent, const Names& grants,
                                         Contributed contributed);
  // The grants the runtime mounts: the effective enabled grants narrowed to the agent's own, and to
  // what it may hold.
  static Names MountedGrants(const ChatAgentData* agent, const std::optional<Names>& enabled,
                             Contributed contributed);
  // The agent with the project ticked (moved to the end) or unticked, its grants refitted to the new
  // scope; `fallback` stands for grants the agent does not list itself.
  static ChatAgentData WithProject(const ChatAgentData& agent, const std::string& projectId, bool tick,
                                   base::DateTime now, const Names& fallback, Contributed contributed);
  // The grants unticking the project would take away, in order; the editor asks before it does.
  static Names GrantsLostByUnticking(const ChatAgentData& agent, const std::string& projectId,
                                     const Names& fallback, Contributed contributed);
};

}  // namespace modules::chat
