#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace base {

// An ISO 8601 date and time as the text gives it, before any zone is applied: a date alone, or a date,
// "T", hours and minutes with optional seconds and fraction (digits beyond the seventh dropped), then
// "Z", a "+hh:mm" / "-hh:mm" offset of at most 14 hours, or nothing.
struct IsoDateTimeText {
  enum class Zone : std::uint8_t { None, Utc, Offset };

  std::int64_t ClockTicks = 0;  // 100 ns ticks since 0001-01-01T00:00:00 of the written clock
  Zone Suffix = Zone::None;
  int OffsetMinutes = 0;  // with Zone::Offset

  // Nothing when the text is not in that form, longer than 42 characters, or names no real date. With
  // `offsetHoursAlone` an offset may also be hours alone ("+02").
  static std::optional<IsoDateTimeText> Parse(std::string_view text, bool offsetHoursAlone = false);
  // The date "yyyy-MM-dd" that `text` starts with, naming a real date, as days since 0001-01-01;
  // nothing when it starts otherwise.
  static std::optional<int> ParseDate(std::string_view text);
};

}  // namespace base
