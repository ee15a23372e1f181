#pragma once

#include <memory>
#include <vector>

#include "application/agents/IAgentToolSource.h"
#include "modules/chat/contracts/IAgentToolCatalog.h"

namespace modules::chat {

// Collects the tool sources the modules registered, keeps every tool name unique across them and the
// built-in grants ("one name, one tool, one grant row"), and assembles an agent's tools.
class AgentToolAssembly final : public IAgentToolCatalog {
 public:
  // InvalidOperationException when a name is taken twice; the sources' Available is read here, once.
  explicit AgentToolAssembly(const std::vector<std::shared_ptr<application::IAgentToolSource>>& sources);

  const std::vector<std::shared_ptr<application::IAgentToolSource>>& Sources() const { return sources_; }
  const std::vector<ChatToolGrant>& Grants() const override { return grants_; }
  const std::vector<ChatToolModule>& Modules() const override { return modules_; }
  std::vector<application::AgentTool> Assemble(
      const ChatAgentData* agent, const std::optional<std::vector<std::string>>& enabled,
      const std::vector<application::AgentTool>& builtIns) const override;

 private:
  std::vector<std::shared_ptr<application::IAgentToolSource>> sources_;
  std::vector<ChatToolGrant> grants_;
  std::vector<ChatToolModule> modules_;
};

}  // namespace modules::chat
