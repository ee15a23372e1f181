/*
 * Does arithmetic on signed tick counts and writes and reads their constant text form. Sums and
 * whole-unit amounts are computed in 128 bits and narrowed by one range check, while
 * floating-point results go through a rounding step with its own; both throw instead of wrapping.
 * Parsing applies the same limits but returns nothing on failure.
 */
#include "base/TimeSpan.h"

#include <cmath>
#include <cstdio>

#include "base/Exceptions.h"
#include "base/TextScanner.h"

namespace base {
namespace {

// Wide enough that no sum or product of two tick counts overflows before the range check.
__extension__ typedef __int128 Wide;

constexpr const char* TooLong = "TimeSpan overflowed because the duration is too long.";

// The comparison happens before narrowing, so INT64_MAX + 1 is still seen as too large.
std::int64_t Checked(Wide ticks) {
  if (ticks > INT64_MAX || ticks < INT64_MIN) throw OverflowException(TooLong);
  return static_cast<std::int64_t>(ticks);
}

std::int64_t RoundedTicks(double ticks) {
  // NaN has to be caught first: it compares false with both limits below and would reach the
  // integer cast, which is undefined for it.
  if (std::isnan(ticks))
    throw ArgumentException("TimeSpan does not accept floating point Not-a-Number values.");
  // In the default rounding mode ties go to the even tick: 2.5 becomes 2 and 3.5 becomes 4.
  const double rounded = std::nearbyint(ticks);
  // 2^63 is exactly representable and one past the largest tick count.
  if (rounded >= 9223372036854775808.0 || rounded < -9223372036854775808.0) throw OverflowException(TooLong);
  return static_cast<std::int64_t>(rounded);
}

}  // namespace

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}

// Widening the days first carries the hours and minutes in 128 bits too. Parts may be out of their
// usual range or of mixed sign: 1 hour and -30 minutes make 30 minutes, 18,000,000,000 ticks.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : ticks_(Checked(((static_cast<Wide>(days) * 24 + hours) * 60 + minutes) * 60 * TicksPerSecond +
                     static_cast<Wide>(seconds) * TicksPerSecond +
                     static_cast<Wide>(milliseconds) * TicksPerMillisecond)) {}

TimeSpan TimeSpan::FromUnits(double amount, std::int64_t ticksPerUnit) {
  // 1.5 seconds becomes 15,000,000 ticks. An infinite amount fails the range check and throws
  // OverflowException.
  return TimeSpan(RoundedTicks(amount * static_cast<double>(ticksPerUnit)));
}

TimeSpan TimeSpan::FromDays(double days) {
  return FromUnits(days, TicksPerDay);
}

TimeSpan TimeSpan::FromHours(double hours) {
  return FromUnits(hours, TicksPerHour);
}

TimeSpan TimeSpan::FromMinutes(double minutes) {
  return FromUnits(minutes, TicksPerMinute);
}

TimeSpan TimeSpan::FromSeconds(double seconds) {
  return FromUnits(seconds, TicksPerSecond);
}

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  return FromUnits(milliseconds, TicksPerMillisecond);
}

TimeSpan TimeSpan::Duration() const {
  // The minimum is -2^63 and the maximum 2^63 - 1, so this one value has no positive counterpart
  // and negating it would be undefined.
  if (ticks_ == INT64_MIN) throw OverflowException("The duration cannot be returned for TimeSpan.MinValue.");
  return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::operator-() const {
  if (ticks_ == INT64_MIN)
    throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
  return TimeSpan(-ticks_);
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
  return TimeSpan(Checked(static_cast<Wide>(ticks_) + other.ticks_));
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
  return TimeSpan(Checked(static_cast<Wide>(ticks_) - other.ticks_));
}

TimeSpan TimeSpan::operator*(double factor) const {
  // The count passes through a double, so beyond 2^53 ticks its lowest digits may be rounded even
  // before scaling.
  return TimeSpan(RoundedTicks(static_cast<double>(ticks_) * factor));
}

TimeSpan TimeSpan::operator/(double divisor) const {
  // A zero divisor needs no test of its own: a non-zero span gives infinity and throws
  // OverflowException, a zero span gives NaN and throws ArgumentException.
  return TimeSpan(RoundedTicks(static_cast<double>(ticks_) / divisor));
}

std::string TimeSpan::ToString() const {
  // Unsigned, so MinValue's magnitude fits.
  const bool negative = ticks_ < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
  const std::uint64_t days = magnitude / TicksPerDay;
  const std::uint64_t rest = magnitude % TicksPerDay;
  char buffer[48];
  // `length` is where the next piece is appended. The longest text, MinValue's
  // "-10675199.02:48:05.4775808", has 26 characters and fits the buffer.
  int length = std::snprintf(buffer, sizeof buffer, "%s", negative ? "-" : "");
  if (days != 0)
    length += std::snprintf(buffer + length, sizeof buffer - length, "%llu.",
                            static_cast<unsigned long long>(days));
  length += std::snprintf(buffer + length, sizeof buffer - length, "%02llu:%02llu:%02llu",
                          static_cast<unsigned long long>(rest / TicksPerHour),
                          static_cast<unsigned long long>(rest / TicksPerMinute % 60),
                          static_cast<unsigned long long>(rest / TicksPerSecond % 60));
  if (const std::uint64_t fraction = rest % TicksPerSecond; fraction != 0)
    length += std::snprintf(buffer + length, sizeof buffer - length, ".%07llu",
                            static_cast<unsigned long long>(fraction));
  return std::string(buffer, static_cast<std::size_t>(length));
}

std::string TimeSpan::ToString(std::string_view format) const {
  if (format.empty() || format == "c" || format == "t" || format == "T") return ToString();
  throw FormatException("Input string was not in a correct format.");
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
  TextScanner scan(text);
  // The sign covers the whole value and is applied last: "-1.12:00" is minus 36 hours, not minus
  // one day plus twelve hours.
  const bool negative = scan.Take('-');
  std::int64_t first = 0;
  // Eight digits hold every day count the tick range allows (10675199).
  if (!scan.Number(1, 8, first)) return std::nullopt;
  std::int64_t days = 0;
  int hours = 0, minutes = 0, seconds = 0;
  std::int64_t fraction = 0;
  // What follows the first number decides its meaning: "7" is seven days, "7.01:00" seven days and
  // an hour, "7:00" seven hours.
  if (scan.AtEnd()) {
    days = first;
  } else {
    if (scan.Take('.')) {
      days = first;
      if (!scan.Number(1, 2, hours)) return std::nullopt;
    } else if (first > 99) {
      return std::nullopt;
    } else {
      // At most 99 here, so the cast is exact; 24 to 99 are rejected by the range check below.
      hours = static_cast<int>(first);
    }
    if (!scan.Take(':') || !scan.Number(1, 2, minutes)) return std::nullopt;
    if (scan.Take(':')) {
      if (!scan.Number(1, 2, seconds)) return std::nullopt;
      // A fraction is looked for only after seconds, so "1:30.5" fails the end check.
      if (scan.Take('.') && !scan.Fraction(7, fraction)) return std::nullopt;
    }
    if (!scan.AtEnd()) return std::nullopt;
  }
  if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
  // Eight digits also admit 99,999,999 days, about 8.6e19 ticks, which 64 bits cannot hold; the
  // wide type carries it to the range check.
  const Wide ticks = static_cast<Wide>(days) * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                     seconds * TicksPerSecond + fraction;
  // Negating before the check lets MinValue parse, as its magnitude is one more than INT64_MAX.
  const Wide signedTicks = negative ? -ticks : ticks;
  if (signedTicks > INT64_MAX || signedTicks < INT64_MIN) return std::nullopt;
  return TimeSpan(static_cast<std::int64_t>(signedTicks));
}

}  // namespace base
