#pragma once

#include <optional>
#include <string>

#include "modules/chat/contracts/ChatScheduleData.h"

namespace modules::chat {

class SchedulePolicy {
 public:
  // Why the schedule may not be saved, or nothing. Nobody watches a scheduled run, so it may neither
  // ask for approval on every call nor wait for a prompt.
  static std::optional<std::string> Refusal(const ChatScheduleData& schedule);
};

}  // namespace modules::chat
