/*
 * Builds tool answers as plain text or as a list of parts, and flattens either form to one string.
 */
#include "application/agents/AgentToolResult.h"

#include <utility>

namespace application {

AgentToolContent AgentToolContent::FromText(std::string text) {
  return {std::move(text), nullptr, {}};
}

AgentToolContent AgentToolContent::FromData(std::vector<std::uint8_t> data, std::string mediaType) {
  // Copies of the part share these bytes. The defaulted comparison compares the pointers, so two
  // parts built separately from equal bytes are unequal.
  return {{}, std::make_shared<const std::vector<std::uint8_t>>(std::move(data)), std::move(mediaType)};
}

AgentToolResult AgentToolResult::FromText(std::string text) {
  return {std::move(text), std::nullopt};
}

AgentToolResult AgentToolResult::FromContents(std::vector<AgentToolContent> contents) {
  return {{}, std::move(contents)};
}

std::string AgentToolResult::JoinedText() const {
  // A list that is present but empty gives an empty string, not Text.
  if (!Contents) return Text;
  std::string joined;
  bool first = true;
  for (const AgentToolContent& content : *Contents) {
    if (content.IsData()) continue;
    // A flag is used because joined may still be empty after a first empty part: "" and "b" give a
    // line feed and then "b".
    if (!first) joined += '\n';
    joined += content.Text;
    first = false;
  }
  return joined;
}

}  // namespace application
