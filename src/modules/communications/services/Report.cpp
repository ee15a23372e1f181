/*
 * Adds up the per-module rows of a report and words the totals as a one-line subhead. Each total
 * walks the rows anew, so nothing is cached and a changed row shows at the next read. The subhead
 * combines the period's label with all three totals.
 */
#include "modules/communications/services/Report.h"

#include "base/NumberFormat.h"
#include "base/Text.h"

namespace modules::communications {
namespace {

template <class Member>
std::int64_t Sum(const base::wire::List<ModuleReport>& rows, Member member) {
  std::int64_t sum = 0;
  // A null list counts as no rows and sums to 0.
  if (rows)
    for (const ModuleReport& row : *rows) sum += row.*member;
  return sum;
}

}  // namespace

std::int64_t Report::Accepted() const {
  return Sum(Modules, &ModuleReport::Accepted);
}

std::int64_t Report::Bounced() const {
  return Sum(Modules, &ModuleReport::Bounced);
}

std::int64_t Report::Failed() const {
  return Sum(Modules, &ModuleReport::Failed);
}

std::string Report::Subhead() const {
  const std::string label = base::ToLowerInvariant(Label(Period));
  const std::int64_t accepted = Accepted();
  // Leaving here keeps the percentages below from dividing by zero.
  if (accepted == 0) return label + " \u00B7 nothing accepted";
  const auto percent = [accepted](std::int64_t part) {
    // With 1,000 accepted, 25 bounced give 25 * 100.0 / 1000, shown as 2.50.
    return base::Format(static_cast<double>(part) * 100.0 / static_cast<double>(accepted), "0.00");
  };
  return label + " \u00B7 " + base::Format(accepted, "N0") + " accepted \u00B7 " + percent(Bounced()) +
         "% bounced \u00B7 " + percent(Failed()) + "% failed";
}

std::string Report::Label(ReportPeriod period) {
  switch (period) {
    case ReportPeriod::Week:
      return "This week";
    case ReportPeriod::Month:
      return "This month";
    case ReportPeriod::Quarter:
      // Quarter shares the final return with any number outside the enumeration.
      break;
  }
  return "This quarter";
}

}  // namespace modules::communications
