#pragma once

#include <optional>
#include <string>
#include <vector>

#include "modules/chat/contracts/ChatToolGrant.h"

namespace modules::chat {

// What the agent editor hands in. A null optional list means the editor showed no such choice.
struct AgentDraft {
  std::string Name;
  std::string Instructions;
  std::string Model;
  bool SolutionTools = false;
  bool FolderTools = false;
  std::vector<std::string> TickedGrants;
  std::vector<std::string> TickedProjectIds;
  std::optional<std::string> RunnerId;
  std::optional<std::vector<std::string>> TickedSkillIds;
  // The grants the composed modules contribute.
  std::optional<std::vector<ChatToolGrant>> ContributedGrants;
  std::optional<std::vector<std::string>> OfferedModuleIds;
  std::optional<std::vector<std::string>> TickedModuleIds;

  const std::vector<ChatToolGrant>& Contributed() const;

  bool operator==(const AgentDraft&) const = default;
  std::string ToString() const;
};

}  // namespace modules::chat
