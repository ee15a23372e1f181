#include "base/DateTime.h"

#include <date/date.h>
#include <date/tz.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "base/Exceptions.h"

namespace base {
namespace {

using TickDuration = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TicksPerSecond>>;

// 0001-01-01 in days relative to 1970-01-01.
constexpr std::int64_t FirstDay = -719'162;

std::int64_t DaysOf(const date::year_month_day& ymd) {
  return date::sys_days(ymd).time_since_epoch().count() - FirstDay;
}

date::year_month_day DateOf(std::int64_t ticks) {
  return date::year_month_day(date::sys_days(date::days(ticks / DateTime::TicksPerDay + FirstDay)));
}

// Tick counts as seconds since 1970, for the time-zone database.
date::sys_seconds SysSeconds(std::int64_t ticks) {
  return date::sys_seconds(std::chrono::seconds(ticks / DateTime::TicksPerSecond + FirstDay * 86'400));
}

const date::time_zone* LocalZone() {
  // The database may be missing on a stripped-down machine: local time is then universal time.
  static const date::time_zone* zone = []() -> const date::time_zone* {
    try {
      return date::current_zone();
    } catch (const std::exception&) {
      return nullptr;
    }
  }();
  return zone;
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
  const date::local_seconds local(SysSeconds(ticks).time_since_epoch());
  return std::chrono::duration_cast<TickDuration>(zone->get_info(local).first.offset).count();
}

std::int64_t Clamp(std::int64_t ticks) {
  return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks);
}

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}
  bool AtEnd() const { return pos_ == text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++pos_;
    return true;
  }
  bool Digits(int count, int& value) {
    value = 0;
    for (int i = 0; i < count; ++i) {
      const char c = Peek();
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
      ++pos_;
    }
    return true;
  }
  // One or more digits; the first seven as ticks, the rest dropped.
  bool Fraction(std::int64_t& ticks) {
    ticks = 0;
    int count = 0;
    while (Peek() >= '0' && Peek() <= '9') {
      if (count < 7) ticks = ticks * 10 + (Peek() - '0');
      ++count;
      ++pos_;
    }
    for (int i = count; i < 7; ++i) ticks *= 10;
    return count > 0;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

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
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || !ymd.ok())
    throw ArgumentOutOfRangeException(
        {}, "Year, Month, and Day parameters describe an un-representable DateTime.");
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    throw ArgumentOutOfRangeException(
        {}, "Hour, Minute, and Second parameters describe an un-representable DateTime.");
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

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  return DateTime(Clamp(ticks_ - OffsetAtLocal(ticks_)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(Clamp(ticks_ + OffsetAtUniversal(ticks_)), DateTimeKind::Local);
}

int DateTime::LocalOffsetMinutes() const {
  const std::int64_t offset = kind_ == DateTimeKind::Utc ? OffsetAtUniversal(ticks_) : OffsetAtLocal(ticks_);
  return static_cast<int>(offset / (60 * TicksPerSecond));
}

std::string DateTime::ToIsoString() const {
  const date::year_month_day ymd = DateOf(ticks_);
  char buffer[48];
  int length = std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d",
                             static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                             static_cast<unsigned>(ymd.day()), Hour(), Minute(), Second());
  if (std::int64_t fraction = FractionTicks(); fraction != 0) {
    int digits = 7;
    while (fraction % 10 == 0) {
      fraction /= 10;
      --digits;
    }
    length += std::snprintf(buffer + length, sizeof buffer - length, ".%0*lld", digits,
                            static_cast<long long>(fraction));
  }
  std::string text(buffer, static_cast<std::size_t>(length));
  if (kind_ == DateTimeKind::Utc) {
    text += 'Z';
  } else if (kind_ == DateTimeKind::Local) {
    const int offset = LocalOffsetMinutes();
    const int magnitude = offset < 0 ? -offset : offset;
    std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", offset < 0 ? '-' : '+', magnitude / 60,
                  magnitude % 60);
    text += buffer;
  }
  return text;
}

std::optional<DateTime> DateTime::TryParseIso(std::string_view text) {
  // No ISO form is longer than 42 characters: anything longer is refused before any work.
  if (text.size() > 42) return std::nullopt;
  Scanner scan(text);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;
  if (!scan.Digits(4, year) || !scan.Take('-') || !scan.Digits(2, month) || !scan.Take('-') ||
      !scan.Digits(2, day))
    return std::nullopt;
  const date::year_month_day ymd{date::year(year), date::month(static_cast<unsigned>(month)),
                                 date::day(static_cast<unsigned>(day))};
  if (year < 1 || !ymd.ok()) return std::nullopt;
  if (scan.AtEnd()) return DateTime(DaysOf(ymd) * TicksPerDay);

  if (!scan.Take('T') || !scan.Digits(2, hour) || !scan.Take(':') || !scan.Digits(2, minute))
    return std::nullopt;
  if (scan.Take(':')) {
    if (!scan.Digits(2, second)) return std::nullopt;
    if (scan.Take('.') && !scan.Fraction(fraction)) return std::nullopt;
  }
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  const std::int64_t ticks =
      DaysOf(ymd) * TicksPerDay + ((hour * 60 + minute) * 60 + second) * TicksPerSecond + fraction;

  if (scan.AtEnd()) return DateTime(ticks);
  if (scan.Take('Z')) return scan.AtEnd() ? std::optional(DateTime(ticks, DateTimeKind::Utc)) : std::nullopt;
  const char sign = scan.Peek();
  int offsetHours = 0, offsetMinutes = 0;
  if (!(scan.Take('+') || scan.Take('-')) || !scan.Digits(2, offsetHours) || !scan.Take(':') ||
      !scan.Digits(2, offsetMinutes) || !scan.AtEnd())
    return std::nullopt;
  if (offsetMinutes > 59 || offsetHours * 60 + offsetMinutes > 14 * 60) return std::nullopt;
  const std::int64_t offset =
      (offsetHours * 60 + offsetMinutes) * 60 * TicksPerSecond * (sign == '-' ? -1 : 1);
  const std::int64_t universal = ticks - offset;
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
