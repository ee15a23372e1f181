/*
 * Steps a time back by whole calendar months, counting in months since year 0 and then fitting the
 * day into the target month.
 */
#include "modules/communications/services/CalendarMonths.h"

#include <chrono>

namespace modules::communications {

base::DateTimeOffset MonthsBefore(const base::DateTimeOffset& time, int months) {
  using namespace std::chrono;
  // Months count from zero here, so borrowing across years is plain division: March 2024 minus 4
  // gives 24286, which is year 2023, remainder 10, November.
  const int total = time.Year() * 12 + (time.Month() - 1) - months;
  const year_month target{year(total / 12), month(static_cast<unsigned>(total % 12 + 1))};
  const unsigned lastDay = static_cast<unsigned>((target / last).day());
  const int day = std::min(static_cast<unsigned>(time.Day()), lastDay);
  const std::int64_t timeOfDay = time.Ticks() % base::TimeSpan::TicksPerDay;
  const base::DateTimeOffset midnight(static_cast<int>(target.year()),
                                      static_cast<int>(static_cast<unsigned>(target.month())), day, 0, 0, 0,
                                      time.Offset());
  return midnight + base::TimeSpan(timeOfDay);
}

}  // namespace modules::communications
