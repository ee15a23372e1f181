#pragma once

#include <cstdint>

#include "base/DayOfWeek.h"
#include "base/TimeOnly.h"
#include "modules/chat/contracts/ChatInteractionMode.h"
#include "modules/chat/contracts/ChatWireTypes.h"
#include "modules/chat/contracts/ScheduleCadence.h"

namespace modules::chat {

// A schedule that tells an agent to run a stored prompt by itself. The first six members are its
// constructor's; the rest start as a named, hourly, Monday 02:00 planning run that is enabled.
struct ChatScheduleData {
  QX_WIRE_RECORD(ChatScheduleData);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(NullableText, AgentId);
  QX_MEMBER(NullableText, Prompt);
  QX_MEMBER(ScheduleCadence, Cadence) = ScheduleCadence::Interval;
  QX_MEMBER(base::DateTime, CreatedUtc);
  QX_MEMBER(base::DateTime, UpdatedUtc);
  QX_MEMBER(NullableText, Name, SetWhileBuilt()) = std::string();
  QX_MEMBER(NullableText, ProjectId, SetWhileBuilt());
  QX_MEMBER(NullableText, RunnerId, SetWhileBuilt());
  QX_MEMBER(std::int32_t, IntervalMinutes, SetWhileBuilt()) = 60;
  QX_MEMBER(base::DayOfWeek, DayOfWeek, SetWhileBuilt()) = base::DayOfWeek::Monday;
  QX_MEMBER(base::TimeOnly, TimeOfDay, SetWhileBuilt()) = base::TimeOnly(2, 0);
  QX_MEMBER(ChatInteractionMode, Mode, SetWhileBuilt()) = ChatInteractionMode::Plan;
  QX_MEMBER(bool, Enabled, SetWhileBuilt()) = true;
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::ChatScheduleData);
