#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/wire/Kinds.h"

namespace modules::chat {

// Who speaks a message of a conversation.
QX_ENUM(ChatRole, std::int32_t, System = 0, User = 1, Assistant = 2)

// "System", "User" or "Assistant".
std::string_view ChatRoleName(ChatRole role);
// An exact member name or the member's number ("2"); nothing otherwise.
std::optional<ChatRole> ParseChatRole(std::string_view text);

}  // namespace modules::chat
