/*
 * Converts 100-nanosecond tick counts to and from calendar fields, zone offsets and text. Calendar
 * arithmetic goes through the date library, which counts days from 1970, so ticks are shifted by
 * FirstDay on the way in and out. Zone conversion asks LocalZone for the thread's cached zone,
 * looks up its offset either by instant or by wall clock, and clamps the shifted ticks to the
 * calendar. Reading ISO text leaves the syntax to IsoDateTimeText and applies only the kind or the
 * offset here.
 */
#include "base/DateTime.h"

#include <date/date.h>
#include <date/tz.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include "base/Exceptions.h"
#include "base/IsoDateTimeText.h"
#include "base/ThreadPool.h"

namespace base {
namespace {

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TicksPerSecond>>;

// 0001-01-01 in days relative to 1970-01-01.
constexpr std::int64_t FirstDay = -719'162;

// Shifts the library's count so that 0001-01-01 is day 0; 1970-01-01 gives 0 + 719,162. The date
// must be a real one, which is why the constructor checks it first.
std::int64_t DaysOf(const date::year_month_day& ymd) {
  return date::sys_days(ymd).time_since_epoch().count() - FirstDay;
}

date::year_month_day DateOf(std::int64_t ticks) {
  // The division drops the time of day. Ticks are never negative here, so truncation always lands
  // on the day that contains them.
  return date::year_month_day(date::sys_days(date::days(ticks / DateTime::TicksPerDay + FirstDay)));
}

// Tick counts as seconds since 1970, for the time-zone database.
date::sys_seconds SysSeconds(std::int64_t ticks) {
  // The fraction of a second is dropped, which is enough for zone lookups. Ticks for
  // 1970-01-01T00:00:00 come out as 0.
  return date::sys_seconds(std::chrono::seconds(ticks / DateTime::TicksPerSecond + FirstDay * 86'400));
}

// The zone TZ names when it names one ("Europe/Berlin", ":Europe/Berlin"), else the machine's. The
// database may be missing on a stripped-down machine: local time is then universal time. Looked up again
// only when TZ changes, so a process (a test) can fix its zone.
const date::time_zone* LocalZone() {
  struct Cache {
    bool Filled = false;
    std::string Tz;
    const date::time_zone* Zone = nullptr;
  };
  // One cache per thread, so no lock is needed; each thread does its own lookup when it sees a new
  // TZ text.
  thread_local Cache cache;
  const char* tz = std::getenv("TZ");
  const std::string_view name = tz ? tz : "";
  if (cache.Filled && cache.Tz == name) return cache.Zone;
  // Marked as filled before the lookup, so a failure is remembered as a null zone and not retried
  // until TZ changes.
  cache = {true, std::string(name), nullptr};
  try {
    std::string_view zoneName = name;
    if (!zoneName.empty() && zoneName.front() == ':') zoneName.remove_prefix(1);
    // An unset TZ, an empty one and a lone ":" all end here as an empty name and take the
    // machine's zone.
    cache.Zone = zoneName.empty() ? date::current_zone() : date::locate_zone(zoneName);
  } catch (const std::exception&) {
    // Reached for an unknown zone name as well as for a missing database. If the machine's zone
    // cannot be had either, Zone stays null and both offset functions answer 0.
    try {
      cache.Zone = date::current_zone();
    } catch (const std::exception&) {
    }
  }
  return cache.Zone;
}

// Offset in ticks of the machine's zone at a universal instant.
std::int64_t OffsetAtUniversal(std::int64_t ticks) {
  const date::time_zone* zone = LocalZone();
  if (!zone) return 0;
  return std::chrono::duration_cast<TickDuration>(zone->get_info(SysSeconds(ticks)).offset).count();
}

// Offset in ticks of the machine's zone at a local wall-clock time; in a gap or an overlap the offset
// in force before the change.
std::int64_t OffsetAtLocal(std::int64_t ticks) {
  const date::time_zone* zone = LocalZone();
  if (!zone) return 0;
  // The same count relabelled as a wall-clock reading, so that the library looks it up as local
  // time and not as an instant.
  const date::local_seconds local(SysSeconds(ticks).time_since_epoch());
  // In Berlin, 02:30 in the spring gap gives +01:00 and 02:30 in the autumn overlap gives +02:00.
  return std::chrono::duration_cast<TickDuration>(zone->get_info(local).first.offset).count();
}

// Keeps a zone shift near either end of the calendar from reaching the constructor's range check:
// midnight of 0001-01-01 at +02:00 becomes tick 0 in universal time, not an exception.
std::int64_t Clamp(std::int64_t ticks) {
  return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
  if (ticks < 0 || ticks > MaxTicks)
    throw ArgumentOutOfRangeException(
        "ticks", "Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : kind_(kind) {
  const date::year_month_day ymd{date::year(year), date::month(static_cast<unsigned>(month)),
                                 date::day(static_cast<unsigned>(day))};
  // ok() knows month lengths and leap years, so 29 February passes in 2024 and fails in 2023. It
  // also accepts years such as 0 and 10000, hence the separate year test.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || !ymd.ok())
    throw ArgumentOutOfRangeException(
        {}, "Year, Month, and Day parameters describe an un-representable DateTime.");
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    throw ArgumentOutOfRangeException(
        {}, "Hour, Minute, and Second parameters describe an un-representable DateTime.");
  // The seconds of the day stay below 86,400 and fit an int; multiplying by TicksPerSecond makes
  // it 64-bit. 0001-01-02 00:00:01 gives 864,000,000,000 + 10,000,000 ticks.
  ticks_ = DaysOf(ymd) * TicksPerDay + ((hour * 60 + minute) * 60 + second) * TicksPerSecond;
}

int DateTime::Year() const {
  return static_cast<int>(DateOf(ticks_).year());
}

int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(DateOf(ticks_).month()));
}

int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(DateOf(ticks_).day()));
}

void DateTime::PreloadTimeZones() {
  static std::once_flag started;
  // Guards the queueing, not the load: a return does not mean that the database has been read.
  std::call_once(started, [] {
    ThreadPool::QueueUserWorkItem([] {
      try {
        date::get_tzdb();
      } catch (const std::exception&) {
        // No database: LocalZone finds that out itself.
      }
    });
  });
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // Local time minus offset is universal time: 10:00 at +02:00 gives 08:00.
  return DateTime(Clamp(ticks_ - OffsetAtLocal(ticks_)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  // An unspecified value counts as universal here but as local in ToUniversalTime, so the two do
  // not undo each other for it: at +02:00, 10:00 becomes 12:00 here and 08:00 there.
  return DateTime(Clamp(ticks_ + OffsetAtUniversal(ticks_)), DateTimeKind::Local);
}

int DateTime::LocalOffsetMinutes() const {
  const std::int64_t offset = kind_ == DateTimeKind::Utc ? OffsetAtUniversal(ticks_) : OffsetAtLocal(ticks_);
  // Seconds of an offset are cut off toward zero, so 00:53:28 gives 53.
  return static_cast<int>(offset / (60 * TicksPerSecond));
}

std::string DateTime::ToIsoString() const {
  const date::year_month_day ymd = DateOf(ticks_);
  char buffer[48];
  int length = std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d",
                             static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                             static_cast<unsigned>(ymd.day()), Hour(), Minute(), Second());
  // Strips trailing zeros while tracking the width that keeps the leading ones: 50,000 ticks
  // becomes 5 with 3 digits, printed as ".005". A zero fraction must not enter, because the loop
  // would never end.
  if (std::int64_t fraction = FractionTicks(); fraction != 0) {
    int digits = 7;
    while (fraction % 10 == 0) {
      fraction /= 10;
      --digits;
    }
    length += std::snprintf(buffer + length, sizeof buffer - length, ".%0*lld", digits,
                            static_cast<long long>(fraction));
  }
  // Copied out before the buffer is reused for the offset below.
  std::string text(buffer, static_cast<std::size_t>(length));
  if (kind_ == DateTimeKind::Utc) {
    text += 'Z';
  } else if (kind_ == DateTimeKind::Local) {
    const int offset = LocalOffsetMinutes();
    // The sign is printed once from the whole offset, then both parts from the magnitude: -210
    // gives "-03:30".
    const int magnitude = offset < 0 ? -offset : offset;
    std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", offset < 0 ? '-' : '+', magnitude / 60,
                  magnitude % 60);
    text += buffer;
  }
  return text;
}

std::optional<DateTime> DateTime::TryParseIso(std::string_view text, bool offsetHoursAlone) {
  const std::optional<IsoDateTimeText> parsed = IsoDateTimeText::Parse(text, offsetHoursAlone);
  if (!parsed) return std::nullopt;
  switch (parsed->Suffix) {
    case IsoDateTimeText::Zone::None:
      return DateTime(parsed->ClockTicks);
    case IsoDateTimeText::Zone::Utc:
      return DateTime(parsed->ClockTicks, DateTimeKind::Utc);
    case IsoDateTimeText::Zone::Offset:
      break;
  }
  const std::int64_t universal = parsed->ClockTicks - parsed->OffsetMinutes * 60 * TicksPerSecond;
  // Tested before construction, so that text outside the calendar yields nothing and does not
  // throw. The offset as written is not kept: the result is the same instant in the machine's
  // zone.
  if (universal < 0 || universal > MaxTicks) return std::nullopt;
  return DateTime(universal, DateTimeKind::Utc).ToLocalTime();
}

std::string DateTime::ToString() const {
  const date::year_month_day ymd = DateOf(ticks_);
  char buffer[32];
  const int length = std::snprintf(buffer, sizeof buffer, "%02u/%02u/%04d %02d:%02d:%02d",
                                   static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                                   static_cast<int>(ymd.year()), Hour(), Minute(), Second());
  return std::string(buffer, static_cast<std::size_t>(length));
}

}  // namespace base
