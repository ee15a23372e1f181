#pragma once

#include <cstdint>
#include <string>

namespace modules::chat {

// One task of a run as the activity block lists it.
struct ChatActivityTask {
  std::string Name;
  std::int32_t ToolUses = 0;
  std::int64_t Tokens = 0;
  bool Done = false;
  bool Failed = false;

  bool operator==(const ChatActivityTask&) const = default;
  std::string ToString() const;
};

}  // namespace modules::chat
