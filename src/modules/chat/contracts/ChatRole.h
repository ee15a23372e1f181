#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/wire/Kinds.h"

namespace modules::chat {

// Who speaks a message of a conversation.
enum class ChatRole : std::int32_t { System = 0, User = 1, Assistant = 2 };

// "System", "User" or "Assistant".
std::string_view ChatRoleName(ChatRole role);
// An exact member name or the member's number ("2"); nothing otherwise.
std::optional<ChatRole> ParseChatRole(std::string_view text);

}  // namespace modules::chat

template <>
struct base::wire::EnumText<modules::chat::ChatRole> {
  static constexpr std::string_view TypeName = "ChatRole";
  static constexpr bool WrittenAsNames = false;
  static constexpr EnumName<modules::chat::ChatRole> Names[] = {
      {modules::chat::ChatRole::System, "System"},
      {modules::chat::ChatRole::User, "User"},
      {modules::chat::ChatRole::Assistant, "Assistant"}};
};
