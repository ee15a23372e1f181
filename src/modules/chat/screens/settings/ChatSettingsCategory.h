#pragma once

#include <cstdint>

namespace modules::chat {

// The categories of the chat settings page, in the order of its list.
enum class ChatSettingsCategory : std::uint8_t {
  Accounts = 0,
  Appearance = 1,
  Composer = 2,
  AgentsTools = 3,
  Skills = 4,
  DataSync = 5,
  Advanced = 6,
};

// Whether the Accounts category edits an existing account or creates a new one.
enum class ChatSettingsMode : std::uint8_t { Edit = 0, Create = 1 };

}  // namespace modules::chat
