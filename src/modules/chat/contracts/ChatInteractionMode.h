#pragma once

#include <cstdint>
#include <string_view>

#include "base/wire/Kinds.h"

namespace modules::chat {

// How tool calls are approved: Manual asks before every call; Auto and Plan leave it to the panel's
// policy.
enum class ChatInteractionMode : std::int32_t { Manual = 0, Auto = 1, Plan = 2 };

}  // namespace modules::chat

template <>
struct base::wire::EnumText<modules::chat::ChatInteractionMode> {
  static constexpr std::string_view TypeName = "ChatInteractionMode";
  static constexpr bool WrittenAsNames = false;
  // Numbers that name no member pass unchanged.
  static constexpr bool Open = true;
  static constexpr EnumName<modules::chat::ChatInteractionMode> Names[] = {
      {modules::chat::ChatInteractionMode::Manual, "Manual"},
      {modules::chat::ChatInteractionMode::Auto, "Auto"},
      {modules::chat::ChatInteractionMode::Plan, "Plan"}};
};
