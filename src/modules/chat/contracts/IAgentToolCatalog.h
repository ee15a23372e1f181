#pragma once

#include <optional>
#include <string>
#include <vector>

#include "application/agents/AgentTool.h"
#include "modules/chat/contracts/ChatAgentData.h"
#include "modules/chat/contracts/ChatToolGrant.h"

namespace modules::chat {

// The chat module's one tool catalogue: the grant rows and modules the composed modules contributed,
// and the tools one agent gets.
class IAgentToolCatalog {
 public:
  virtual ~IAgentToolCatalog() = default;
  virtual const std::vector<ChatToolGrant>& Grants() const = 0;
  virtual const std::vector<ChatToolModule>& Modules() const = 0;
  // The agent's tools (any agent when null) in offer order: the built-ins first, then module tools,
  // each kept when its grant is mounted or it has no grant row.
  virtual std::vector<application::AgentTool> Assemble(
      const ChatAgentData* agent, const std::optional<std::vector<std::string>>& enabled,
      const std::vector<application::AgentTool>& builtIns) const = 0;
};

}  // namespace modules::chat
