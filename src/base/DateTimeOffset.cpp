/*
 * Keeps a clock reading and its offset together and derives the instant as clock minus offset. The
 * constructors and factories here end in the one that takes ticks and minutes, so its checks of
 * offset and calendar cover them all. Conversions go through universal ticks, while formatting
 * works on the clock as observed, except for "u". Text and zone rules come from DateTime,
 * FormatDateTime and IsoDateTimeText.
 */
#include "base/DateTimeOffset.h"

#include <cstdio>

#include "base/DateTimeFormat.h"
#include "base/Exceptions.h"
#include "base/IsoDateTimeText.h"

namespace base {
namespace {

using Clock = base::DateTime;

// 1970-01-01 in ticks since 0001-01-01.
constexpr std::int64_t UnixEpochTicks = 719'162 * Clock::TicksPerDay;

bool InCalendar(std::int64_t ticks) {
  return ticks >= 0 && ticks <= Clock::MaxTicks;
}

int WholeMinutes(TimeSpan offset) {
  // Offsets are stored in minutes, so a span of 90 seconds is refused here, not rounded.
  if (offset.Ticks() % TimeSpan::TicksPerMinute != 0)
    throw ArgumentException("Offset must be specified in whole minutes.", "offset");
  return static_cast<int>(offset.Ticks() / TimeSpan::TicksPerMinute);
}

std::string OffsetText(int offsetMinutes) {
  // Taking the sign from the whole offset keeps it when the hours are zero: -30 gives "-00:30".
  const int magnitude = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", offsetMinutes < 0 ? '-' : '+', magnitude / 60,
                magnitude % 60);
  return buffer;
}

}  // namespace

DateTimeOffset::DateTimeOffset(std::int64_t clockTicks, int offsetMinutes)
    : clockTicks_(clockTicks), offsetMinutes_(offsetMinutes) {
  // The members are already set, since UtcTicks reads them. The offset and the clock are checked
  // before the universal time is computed, so that subtraction moves a valid clock by at most 14
  // hours and cannot overflow.
  if (offsetMinutes < -MaxOffsetMinutes || offsetMinutes > MaxOffsetMinutes)
    throw ArgumentOutOfRangeException("offset", "Offset must be within plus or minus 14 hours.");
  // Both readings must lie in the calendar: 01:00 on 0001-01-01 at +02:00 is refused because its
  // universal time falls on the day before.
  if (!InCalendar(clockTicks) || !InCalendar(UtcTicks()))
    throw ArgumentOutOfRangeException(
        "offset", "The UTC time represented when the offset is applied must be between year 0 and 10,000.");
}

DateTimeOffset::DateTimeOffset(int year, int month, int day, int hour, int minute, int second,
                               TimeSpan offset)
    : DateTimeOffset(Clock(year, month, day, hour, minute, second).Ticks(), WholeMinutes(offset)) {}

// The kind of the clock is not consulted: a Utc value given +02:00 keeps its reading and so names
// another instant.
DateTimeOffset::DateTimeOffset(const base::DateTime& clock, TimeSpan offset)
    : DateTimeOffset(clock.Ticks(), WholeMinutes(offset)) {}

// The clock reading is kept and only labelled with an offset; nothing is shifted.
DateTimeOffset::DateTimeOffset(const base::DateTime& value)
    : DateTimeOffset(value.Ticks(), value.Kind() == DateTimeKind::Utc ? 0 : value.LocalOffsetMinutes()) {}

DateTimeOffset DateTimeOffset::UtcNow() {
  return FromSystemClock(std::chrono::system_clock::now());
}

DateTimeOffset DateTimeOffset::Now() {
  return UtcNow().ToLocalTime();
}

DateTimeOffset DateTimeOffset::FromSystemClock(std::chrono::system_clock::time_point time) {
  // Cuts toward 1970 when the system clock is finer than 100 nanoseconds: 150 ns gives one tick.
  const auto ticks =
      std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, Clock::TicksPerSecond>>>(
          time.time_since_epoch());
  return DateTimeOffset(UnixEpochTicks + ticks.count(), 0);
}

DateTimeOffset DateTimeOffset::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
  // The limits are compared in milliseconds, before the multiplication, so a huge argument throws
  // and does not overflow. The upper limit is the last whole millisecond of 9999-12-31.
  if (milliseconds < -UnixEpochTicks / TimeSpan::TicksPerMillisecond ||
      milliseconds > (Clock::MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerMillisecond)
    throw ArgumentOutOfRangeException(
        "milliseconds", "Valid values are between -62135596800000 and 253402300799999, inclusive.");
  return DateTimeOffset(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, 0);
}

DateTimeOffset DateTimeOffset::FromUnixTimeSeconds(std::int64_t seconds) {
  // Checked before scaling up, as in FromUnixTimeMilliseconds.
  if (seconds < -UnixEpochTicks / TimeSpan::TicksPerSecond ||
      seconds > (Clock::MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond)
    throw ArgumentOutOfRangeException("seconds",
                                      "Valid values are between -62135596800 and 253402300799, inclusive.");
  return DateTimeOffset(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, 0);
}

std::chrono::system_clock::time_point DateTimeOffset::ToSystemClock() const {
  // Only the instant survives: 10:00+02:00 gives the time point of 08:00 universal.
  const std::chrono::duration<std::int64_t, std::ratio<1, Clock::TicksPerSecond>> ticks(UtcTicks() -
                                                                                        UnixEpochTicks);
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(ticks));
}

// Whole units toward the past, as the system counts times before 1970.
std::int64_t DateTimeOffset::ToUnixTimeMilliseconds() const {
  const std::int64_t ticks = UtcTicks() - UnixEpochTicks;
  // Integer division cuts toward zero, so a negative remainder takes one more off: one tick before
  // 1970 is 0 with remainder -1 and gives -1, while exactly -10,000 ticks also gives -1.
  return ticks / TimeSpan::TicksPerMillisecond - (ticks % TimeSpan::TicksPerMillisecond < 0 ? 1 : 0);
}

std::int64_t DateTimeOffset::ToUnixTimeSeconds() const {
  const std::int64_t ticks = UtcTicks() - UnixEpochTicks;
  return ticks / TimeSpan::TicksPerSecond - (ticks % TimeSpan::TicksPerSecond < 0 ? 1 : 0);
}

DateTimeOffset DateTimeOffset::ToOffset(TimeSpan offset) const {
  const int minutes = WholeMinutes(offset);
  // Goes through the instant: 10:00+02:00 moved to -05:00 is 08:00 universal and then 03:00. A
  // clock that leaves the calendar at the new offset throws.
  return DateTimeOffset(UtcTicks() + minutes * TimeSpan::TicksPerMinute, minutes);
}

DateTimeOffset DateTimeOffset::ToLocalTime() const {
  return DateTimeOffset(UtcDateTime().ToLocalTime());
}

DateTimeOffset DateTimeOffset::Add(TimeSpan span) const {
  const std::int64_t ticks = clockTicks_ + span.Ticks();
  // Sums that overflow land far outside the calendar, where the constructor refuses them.
  if ((span.Ticks() > 0 && ticks < clockTicks_) || (span.Ticks() < 0 && ticks > clockTicks_))
    throw ArgumentOutOfRangeException(
        "t", "The added or subtracted value results in an un-representable DateTime.");
  // The offset is carried over unchanged, so adding a span across a daylight-saving change does
  // not adjust it; ToLocalTime picks the offset anew.
  return DateTimeOffset(ticks, offsetMinutes_);
}

std::string DateTimeOffset::ToString() const {
  return DateTime().ToString() + ' ' + OffsetText(offsetMinutes_);
}

std::string DateTimeOffset::ToString(std::string_view format) const {
  if (format.empty()) return ToString();
  // The one format that prints the instant and not the clock.
  if (format == "u") return FormatDateTime(Clock(UtcTicks()), "yyyy-MM-dd HH:mm:ss") + 'Z';
  if (format == "o" || format == "O") {
    char fraction[16];
    // Unlike ToIsoString, this writes all seven digits, even for zero: 1,200,000 ticks gives
    // ".1200000".
    std::snprintf(fraction, sizeof fraction, ".%07lld",
                  static_cast<long long>(clockTicks_ % Clock::TicksPerSecond));
    return FormatDateTime(DateTime(), "yyyy-MM-ddTHH:mm:ss") + fraction + OffsetText(offsetMinutes_);
  }
  // A custom pattern sees only the clock and has no way to print the offset.
  return FormatDateTime(DateTime(), format);
}

std::string DateTimeOffset::ToIsoString() const {
  // DateTime() is of unspecified kind and writes no suffix of its own, so the offset appears once.
  return DateTime().ToIsoString() + OffsetText(offsetMinutes_);
}

std::optional<DateTimeOffset> DateTimeOffset::TryParseIso(std::string_view text, bool offsetHoursAlone) {
  const std::optional<IsoDateTimeText> parsed = IsoDateTimeText::Parse(text, offsetHoursAlone);
  if (!parsed) return std::nullopt;
  // A "Z" suffix keeps this zero.
  int offset = 0;
  if (parsed->Suffix == IsoDateTimeText::Zone::Offset)
    offset = parsed->OffsetMinutes;
  else if (parsed->Suffix == IsoDateTimeText::Zone::None)
    offset = Clock(parsed->ClockTicks).LocalOffsetMinutes();
  const std::int64_t universal = parsed->ClockTicks - offset * TimeSpan::TicksPerMinute;
  // Tested first, so that an instant outside the calendar gives nothing and does not throw from
  // the constructor.
  if (!InCalendar(universal)) return std::nullopt;
  // The clock and offset stay as written, where DateTime::TryParseIso would convert to the
  // machine's zone.
  return DateTimeOffset(parsed->ClockTicks, offset);
}

}  // namespace base
