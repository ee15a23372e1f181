/*
 * Joins three optional texts in a fixed order, adding each one that is not blank without trimming
 * it.
 */
#include "modules/chat/contracts/SystemPromptComposition.h"

#include "base/Text.h"

namespace modules::chat {

std::string SystemPromptComposition::Compose(const std::optional<std::string>& systemPrompt,
                                             const std::optional<std::string>& projectMemory,
                                             const std::optional<std::string>& agentInstructions) {
  std::string prompt;
  for (const auto* part : {&systemPrompt, &projectMemory, &agentInstructions}) {
    if (!*part || base::IsBlank(**part)) continue;
    // The separator goes in only once something precedes it: "A", blank, "C" gives "A", an empty
    // line, "C".
    if (!prompt.empty()) prompt += "\n\n";
    prompt += **part;
  }
  return prompt;
}

}  // namespace modules::chat
