#pragma once

#include <cstdint>

#include "modules/chat/contracts/ChatScheduleData.h"

namespace modules::chat {

// What the schedule editor hands over; whether the schedule is enabled is the runners' business.
struct ScheduleDraft {
  QX_WIRE_RECORD(ScheduleDraft);
  QX_MEMBER(NullableText, Id);
  QX_MEMBER(NullableText, AgentId);
  QX_MEMBER(NullableText, Name);
  QX_MEMBER(NullableText, Prompt);
  QX_MEMBER(ScheduleCadence, Cadence) = ScheduleCadence::Interval;
  QX_MEMBER(ChatInteractionMode, Mode) = ChatInteractionMode::Plan;
  QX_MEMBER(NullableText, ProjectId);
  QX_MEMBER(NullableText, RunnerId);
  QX_MEMBER(base::TimeOnly, TimeOfDay) = base::TimeOnly(2, 0);
  QX_MEMBER(std::int32_t, IntervalMinutes) = 60;
  QX_MEMBER(base::DayOfWeek, DayOfWeek) = base::DayOfWeek::Monday;
};

}  // namespace modules::chat

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::chat::ScheduleDraft);
