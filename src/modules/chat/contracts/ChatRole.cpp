/*
 * Converts chat roles to text and back.
 */
#include "modules/chat/contracts/ChatRole.h"

#include <string>

namespace modules::chat {

std::string_view ChatRoleName(ChatRole role) {
  return base::EnumMemberName(role).value_or(std::string_view());
}

std::optional<ChatRole> ParseChatRole(std::string_view text) {
  if (auto named = base::ParseEnumName<ChatRole>(text, /*ignoreCase=*/false)) return named;
  // Numbers match only in plain decimal form: "2" gives Assistant, while "02" and "3" match no
  // entry here.
  for (const auto& entry : base::EnumMembers<ChatRole>())
    if (text == std::to_string(static_cast<int>(entry.Value))) return entry.Value;
  return std::nullopt;
}

}  // namespace modules::chat
