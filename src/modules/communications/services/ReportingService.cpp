/*
 * Loads the report of a period in one pass: the clock gives the present moment, Since turns it
 * into the start of the window, and the store answers with one row per module from there on. The
 * rows are then sorted for display and returned with the period they belong to.
 */
#include "modules/communications/services/ReportingService.h"

#include <algorithm>
#include <vector>

#include "base/Exceptions.h"
#include "base/Text.h"
#include "modules/communications/services/CalendarMonths.h"

namespace modules::communications {

ReportingService::ReportingService(std::shared_ptr<IMessageStore> messages,
                                   std::shared_ptr<base::TimeProvider> clock)
    : messages_(std::move(messages)), clock_(std::move(clock)) {
  // The checks read the members, because the parameters have already been moved from.
  if (!messages_) throw base::ArgumentNullException("messages");
  if (!clock_) throw base::ArgumentNullException("clock");
}

base::DateTimeOffset ReportingService::Since(ReportPeriod period, const base::DateTimeOffset& now) {
  switch (period) {
    case ReportPeriod::Week:
      return now - base::TimeSpan(7, 0, 0, 0);
    case ReportPeriod::Month:
      return MonthsBefore(now, 1);
    case ReportPeriod::Quarter:
      // An unlisted period number also gets the three-month window.
      break;
  }
  return MonthsBefore(now, 3);
}

base::Task<Report> ReportingService::LoadAsync(ReportPeriod period, base::CancellationToken cancellation) {
  const base::DateTimeOffset now = base::DateTimeOffset::FromSystemClock(clock_->GetUtcNow());
  auto reading = messages_->ReportAsync(Since(period, now), std::move(cancellation));
  const base::wire::List<ModuleReport> answer = co_await reading;
  std::vector<ModuleReport> rows;
  // Sorting works on a copy, and a null answer becomes a report with no rows.
  if (answer) rows = *answer;
  std::stable_sort(rows.begin(), rows.end(), [](const ModuleReport& a, const ModuleReport& b) {
    // Rows with 9, 4 and 4 accepted keep the 9 first; the module name decides between the two
    // fours.
    if (a.Accepted != b.Accepted) return a.Accepted > b.Accepted;
    return base::CompareOrdinal(a.Module, b.Module) < 0;
  });
  co_return Report{.Period = period, .Modules = base::wire::MakeList(std::move(rows))};
}

}  // namespace modules::communications
