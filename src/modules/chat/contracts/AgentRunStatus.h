#pragma once

#include <cstdint>
#include <string_view>

#include "base/wire/Kinds.h"

namespace modules::chat {

enum class AgentRunStatus : std::int32_t { Running = 0, Done = 1, Stopped = 2, Failed = 3 };

// What started a run.
enum class AgentRunTrigger : std::int32_t { Manual = 0, Schedule = 1, Event = 2 };

}  // namespace modules::chat

template <>
struct base::wire::EnumText<modules::chat::AgentRunStatus> {
  static constexpr std::string_view TypeName = "AgentRunStatus";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<modules::chat::AgentRunStatus> Names[] = {
      {modules::chat::AgentRunStatus::Running, "Running"},
      {modules::chat::AgentRunStatus::Done, "Done"},
      {modules::chat::AgentRunStatus::Stopped, "Stopped"},
      {modules::chat::AgentRunStatus::Failed, "Failed"}};
};

template <>
struct base::wire::EnumText<modules::chat::AgentRunTrigger> {
  static constexpr std::string_view TypeName = "AgentRunTrigger";
  static constexpr bool WrittenAsNames = false;
  static constexpr bool Open = true;
  static constexpr EnumName<modules::chat::AgentRunTrigger> Names[] = {
      {modules::chat::AgentRunTrigger::Manual, "Manual"},
      {modules::chat::AgentRunTrigger::Schedule, "Schedule"},
      {modules::chat::AgentRunTrigger::Event, "Event"}};
};
