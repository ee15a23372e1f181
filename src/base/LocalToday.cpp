#include "base/LocalToday.h"

#include "base/DateTime.h"

namespace base {

std::chrono::year_month_day LocalToday() {
  using namespace std::chrono;
  // 0001-01-01 in days relative to 1970-01-01.
  constexpr std::int64_t firstDay = -719'162;
  const auto sinceEpoch = duration_cast<duration<std::int64_t, std::ratio<1, DateTime::TicksPerSecond>>>(
      system_clock::now().time_since_epoch());
  const std::int64_t ticks = sinceEpoch.count() - firstDay * DateTime::TicksPerDay;
  const DateTime local = DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
  return year_month_day{year{local.Year()}, month{static_cast<unsigned>(local.Month())},
                        day{static_cast<unsigned>(local.Day())}};
}

}  // namespace base
