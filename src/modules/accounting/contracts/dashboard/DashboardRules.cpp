/*
 * Narrows the attention list to one kind, leaving the given list unchanged.
 */
#include "modules/accounting/contracts/dashboard/DashboardRules.h"

#include <optional>
#include <vector>

namespace modules::accounting {

base::wire::RecordList<AttentionItem> DashboardRules::Filter(
    const base::wire::RecordList<AttentionItem>& items, AttentionKind kind) {
  // Needed before the loop, whose exact match would keep only items marked All.
  if (kind == AttentionKind::All) return items;
  std::vector<std::optional<AttentionItem>> kept;
  if (items)
    for (const auto& item : *items)
      if (item && item->Kind == kind) kept.push_back(item);
  return base::wire::MakeList(std::move(kept));
}

}  // namespace modules::accounting
