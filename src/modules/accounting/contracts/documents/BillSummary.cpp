/*
 * Words the due date as a distance in whole days from the given day.
 */
#include "modules/accounting/contracts/documents/BillSummary.h"

namespace modules::accounting {

std::string BillSummary::DueIn(const base::DateOnly& today) const {
  const int days = Due.DayNumber() - today.DayNumber();
  if (days >= 2) return "in " + std::to_string(days) + " days";
  if (days == 1) return "tomorrow";
  if (days == 0) return "today";
  if (days == -1) return "1 day late";
  // Days is -2 or lower here, so -10 reads "10 days late".
  return std::to_string(-days) + " days late";
}

}  // namespace modules::accounting
