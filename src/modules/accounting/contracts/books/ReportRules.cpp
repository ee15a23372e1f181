/*
 * Decides whether a statement can be compared and flattens a report into text rows, keeping no
 * state between calls.
 */
#include "modules/accounting/contracts/books/ReportRules.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/NumberFormat.h"

namespace modules::accounting {

ActionState ReportRules::ComparativeState(ReportStatement statement, bool hasPriorPeriod) {
  // Tested before the prior period, so a trial balance gets its own reason even in the first
  // period.
  if (statement == ReportStatement::TrialBalance)
    return ActionState::Refuse("A trial balance is a point in time — there is no period to compare it with.");
  if (hasPriorPeriod) return ActionState::Allow();
  return ActionState::Refuse("This is the first period in the book.");
}

base::wire::List<std::string> ReportRules::Export(const Report& report) {
  std::vector<std::string> rows;
  // The extra one is the basis line; null lines skipped below only leave spare capacity.
  rows.reserve(1 + (report.Lines ? report.Lines->size() : 0));
  rows.push_back(report.BasisLine());
  if (report.Lines)
    for (const auto& line : *report.Lines) {
      if (!line) continue;
      const std::string& label = base::wire::TextOf(line->Label);
      const std::string amount = base::Format(line->Amount, "N2");
      // A negative depth becomes 0 before the cast, which would otherwise wrap it to a huge
      // indent; depth 2 gives four spaces.
      const std::size_t indent = static_cast<std::size_t>(std::max(line->Depth, 0)) * 2;
      std::string& row = rows.emplace_back();
      row.reserve(indent + label.size() + 1 + amount.size());
      row.append(indent, ' ').append(label).append(1, '\t').append(amount);
    }
  return base::wire::MakeList(std::move(rows));
}

}  // namespace modules::accounting
