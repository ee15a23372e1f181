#pragma once

#include <span>
#include <string>
#include <vector>

#include "modules/chat/agents/skills/AgentSkill.h"

namespace modules::chat {

// The skills carried inside the program: one, "tirsane-controls", which teaches a model the
// design-tool server's way of building and checking screens.
class BuiltInSkills {
 public:
  static const AgentSkill& Controls();
  static const std::vector<AgentSkill>& All();
  // The controls skill only for an agent that has the design tools ("list_controls"); others always.
  static bool AppliesTo(const AgentSkill& skill, std::span<const std::string> toolNames);
  static AgentSkill BuildControls();
};

}  // namespace modules::chat
