/*
 * Checks a per-diem schedule and words the first problem found. Refusal tests every tier on its
 * own before grouping by size, because the grouping and ordering steps dereference tiers without
 * checking them again. The groups hold pointers into the schedule's own list and are dropped when
 * the call returns.
 */
#include "modules/haulvane/contracts/lines/PerDiemSchedule.h"

#include <algorithm>

namespace modules::haulvane {

namespace {

bool IsSoundTier(const std::optional<PerDiemTier>& tier) {
  if (!tier || !tier->SizeGroup) return false;
  const std::vector<std::string>& groups = PerDiemSchedule::SizeGroups();
  if (std::find(groups.begin(), groups.end(), *tier->SizeGroup) == groups.end()) return false;
  // The last day is inclusive, so a tier from day 5 to day 5 is sound and covers one day.
  return tier->FromDay > 0 && (!tier->ToDay || *tier->ToDay >= tier->FromDay) &&
         !tier->DailyRate.IsNegative();
}

// Ordered by first day, ties in list order: the open tier comes last and each closed one ends before
// the next begins.
bool IsOrderedGroup(std::vector<const PerDiemTier*>& group) {
  std::stable_sort(group.begin(), group.end(),
                   [](const PerDiemTier* a, const PerDiemTier* b) { return a->FromDay < b->FromDay; });
  // Days 1 to 4 followed by a tier from day 5 pass; 1 to 5 followed by 5 fail, since both would
  // claim day 5. An open tier before the last fails too.
  for (std::size_t i = 0; i + 1 < group.size(); ++i)
    if (!group[i]->ToDay || *group[i]->ToDay >= group[i + 1]->FromDay) return false;
  // Needs a non-empty group, which Refusal ensures by creating each group with its first tier.
  return !group.back()->ToDay;
}

}  // namespace

const std::vector<std::string>& PerDiemSchedule::SizeGroups() {
  static const std::vector<std::string> groups{"20GP", "40GP", "40HC", "45HC", "40RH", "All"};
  return groups;
}

std::optional<std::string> PerDiemSchedule::Refusal(const PerDiemSchedule* schedule) {
  if (!schedule) return std::nullopt;
  if (schedule->FreeDays < 0) return "Free days are a whole number of days, zero or more.";
  if (!schedule->Tiers) return std::nullopt;
  const auto& tiers = *schedule->Tiers;
  if (!std::all_of(tiers.begin(), tiers.end(), &IsSoundTier))
    return "Each tier needs a size, a first day of 1 or more, a last day on or after it, and a daily rate of "
           "zero or more.";
  // Groups in the order their first tiers appear.
  std::vector<std::vector<const PerDiemTier*>> groups;
  // Bound by reference, as the pointers stored below must point into the list, not at a loop copy.
  for (const std::optional<PerDiemTier>& tier : tiers) {
    auto group =
        std::find_if(groups.begin(), groups.end(), [&tier](const std::vector<const PerDiemTier*>& g) {
          return g.front()->SizeGroup == tier->SizeGroup;
        });
    if (group == groups.end())
      groups.push_back({&*tier});
    else
      group->push_back(&*tier);
  }
  for (std::vector<const PerDiemTier*>& group : groups)
    if (!IsOrderedGroup(group))
      return "Tiers of one size do not overlap; the last tier is open-ended. Per diem is days past free time "
             "\u00D7 the tier\u2019s daily rate, raised on PDM-210-DAY.";
  return std::nullopt;
}

}  // namespace modules::haulvane
