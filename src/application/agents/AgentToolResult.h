#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace application {

// One part of a tool's answer: text, or data (an image) with its media type.
struct AgentToolContent {
  std::string Text;
  std::shared_ptr<const std::vector<std::uint8_t>> Data;
  std::string MediaType;

  static AgentToolContent FromText(std::string text);
  static AgentToolContent FromData(std::vector<std::uint8_t> data, std::string mediaType);
  bool IsData() const { return Data != nullptr; }
  bool operator==(const AgentToolContent&) const = default;
};

// What a tool call answers: either plain text (which may hold JSON the tool read from elsewhere), or
// a list of parts, the form tools that render images use.
struct AgentToolResult {
  std::string Text;
  std::optional<std::vector<AgentToolContent>> Contents;

  static AgentToolResult FromText(std::string text);
  static AgentToolResult FromContents(std::vector<AgentToolContent> contents);
  // The text, or the text parts joined with line feeds.
  std::string JoinedText() const;
  bool operator==(const AgentToolResult&) const = default;
};

}  // namespace application
