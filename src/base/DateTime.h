#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

enum class DateTimeKind : std::uint8_t { Unspecified, Utc, Local };

// A calendar date and time of day in 100-nanosecond ticks since 0001-01-01T00:00:00, with a kind that
// says whether it is universal time, the machine's local time, or neither. Two values compare by their
// ticks alone: the kind does not take part, so a universal and a local value with the same ticks are
// equal.
class DateTime {
 public:
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999

  // 0001-01-01T00:00:00, unspecified.
  constexpr DateTime() = default;
  // Ticks outside 0..MaxTicks throw ArgumentOutOfRangeException.
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // An invalid date or time throws ArgumentOutOfRangeException.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(TimeOfDay() / (3600 * TicksPerSecond)); }
  int Minute() const { return static_cast<int>(TimeOfDay() / (60 * TicksPerSecond) % 60); }
  int Second() const { return static_cast<int>(TimeOfDay() / TicksPerSecond % 60); }
  // The ticks within the second.
  std::int64_t FractionTicks() const { return ticks_ % TicksPerSecond; }

  // The same ticks with another kind.
  DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }
  // Local and unspecified values are taken as the machine's local time; the result is clamped to the
  // representable range.
  DateTime ToUniversalTime() const;
  // Universal and unspecified values are taken as universal time.
  DateTime ToLocalTime() const;
  // The machine's offset from universal time, in minutes, at this moment of local time.
  int LocalOffsetMinutes() const;
  // Reads the time-zone database on a pool thread, once per process: the first local time otherwise
  // pays some milliseconds for it on whichever thread asks, usually the frame thread as modules load.
  static void PreloadTimeZones();

  // ISO 8601: "yyyy-MM-ddTHH:mm:ss", then "." and up to seven fraction digits without trailing zeros
  // (nothing when the fraction is zero), then "Z" for Utc, the machine's "+hh:mm" offset for Local,
  // nothing for Unspecified.
  std::string ToIsoString() const;
  // A date alone, or a date, "T", hours and minutes with optional seconds and fraction, and an
  // optional "Z" (Utc) or "+hh:mm" offset (converted to Local); neither gives Unspecified. Fraction
  // digits beyond the seventh are dropped. Nothing when the text is not in that form or out of range.
  // With `offsetHoursAlone` an offset may also be hours alone ("+02").
  static std::optional<DateTime> TryParseIso(std::string_view text, bool offsetHoursAlone = false);

  // The invariant general form "MM/dd/yyyy HH:mm:ss".
  std::string ToString() const;

  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

 private:
  std::int64_t TimeOfDay() const { return ticks_ % TicksPerDay; }

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace base
