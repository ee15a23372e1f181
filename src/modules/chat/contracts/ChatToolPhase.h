#pragma once

#include <cstdint>
#include <string_view>

#include "base/wire/Kinds.h"

namespace modules::chat {

// Where a narrated tool call stands.
enum class ChatToolPhase : std::int32_t { Started = 0, Completed = 1, Failed = 2 };

}  // namespace modules::chat

template <>
struct base::wire::EnumText<modules::chat::ChatToolPhase> {
  static constexpr std::string_view TypeName = "ChatToolPhase";
  static constexpr bool WrittenAsNames = false;
  static constexpr EnumName<modules::chat::ChatToolPhase> Names[] = {
      {modules::chat::ChatToolPhase::Started, "Started"},
      {modules::chat::ChatToolPhase::Completed, "Completed"},
      {modules::chat::ChatToolPhase::Failed, "Failed"}};
};
