#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/JsonValue.h"

namespace modules::chat {

// One call of a tool that the model asked for: its id (echoed with the result), the tool's name and
// the arguments as the JSON text the model wrote.
struct AiToolCall {
  std::string Id;
  std::string Name;
  std::string Arguments;

  bool operator==(const AiToolCall&) const = default;
};

// One part of a message: text, or an image with its media type.
struct AiContent {
  std::string Text;
  std::shared_ptr<const std::vector<std::uint8_t>> Data;
  std::string MediaType;

  bool operator==(const AiContent&) const = default;
};

// A message in the form the model server takes: "system", "user", "assistant" (which may carry tool
// calls) or "tool" (the answer to the call named by ToolCallId).
struct AiMessage {
  std::string Role;
  std::vector<AiContent> Contents;
  std::vector<AiToolCall> ToolCalls;
  std::string ToolCallId;

  static AiMessage FromText(std::string role, std::string text);
  // The text parts joined.
  std::string Text() const;
};

// A tool offered to the model: name, description and the JSON schema of its arguments.
struct AiToolSpec {
  std::string Name;
  std::string Description;
  base::JsonValue Parameters;
};

// One piece of a streamed answer: text as it arrives; at the end, the tool calls the model made (their
// fragments joined) and why it stopped.
struct AiUpdate {
  std::string Text;
  std::vector<AiToolCall> ToolCalls;
  std::optional<std::string> FinishReason;
};

}  // namespace modules::chat
