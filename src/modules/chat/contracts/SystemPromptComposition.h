#pragma once

#include <optional>
#include <string>

namespace modules::chat {

class SystemPromptComposition {
 public:
  // The settings' system prompt, the project's memory and the agent's instructions, blank parts left
  // out, separated by a blank line; empty when every part is blank.
  static std::string Compose(const std::optional<std::string>& systemPrompt,
                             const std::optional<std::string>& projectMemory,
                             const std::optional<std::string>& agentInstructions);
};

}  // namespace modules::chat
