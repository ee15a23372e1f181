#include "modules/chat/contracts/ChatRole.h"

#include <string>

namespace modules::chat {

std::string_view ChatRoleName(ChatRole role) {
  for (const auto& entry : base::wire::EnumText<ChatRole>::Names)
    if (entry.Value == role) return entry.Name;
  return {};
}

std::optional<ChatRole> ParseChatRole(std::string_view text) {
  for (const auto& entry : base::wire::EnumText<ChatRole>::Names)
    if (entry.Name == text || text == std::to_string(static_cast<int>(entry.Value))) return entry.Value;
  return std::nullopt;
}

}  // namespace modules::chat
