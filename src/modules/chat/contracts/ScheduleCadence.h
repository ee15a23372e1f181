#pragma once

#include <cstdint>
#include <string_view>

#include "base/wire/Kinds.h"

namespace modules::chat {

// Which kind of schedule: every few minutes, daily, weekly, or only when asked.
enum class ScheduleCadence : std::int32_t { Interval = 0, Daily = 1, Weekly = 2, OnDemand = 3 };

}  // namespace modules::chat

template <>
struct base::wire::EnumText<modules::chat::ScheduleCadence> {
  static constexpr std::string_view TypeName = "ScheduleCadence";
  static constexpr bool WrittenAsNames = false;
  // Numbers that name no member pass unchanged.
  static constexpr bool Open = true;
  static constexpr EnumName<modules::chat::ScheduleCadence> Names[] = {
      {modules::chat::ScheduleCadence::Interval, "Interval"},
      {modules::chat::ScheduleCadence::Daily, "Daily"},
      {modules::chat::ScheduleCadence::Weekly, "Weekly"},
      {modules::chat::ScheduleCadence::OnDemand, "OnDemand"}};
};
