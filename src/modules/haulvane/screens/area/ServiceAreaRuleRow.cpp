/*
 * Turns a row's rule and city count into the text of its two computed grid cells, leaving the row
 * unchanged.
 */
#include "modules/haulvane/screens/area/ServiceAreaRuleRow.h"

#include <vector>

#include "base/DateTimeFormat.h"
#include "base/NumberFormat.h"
#include "base/Text.h"

namespace modules::haulvane {

std::string ServiceAreaRuleRow::CitiesCell() const {
  // A negative count of any size prints as −1, while zero goes on to the formatter and prints as
  // "0".
  if (Cities < 0) return "\u22121";
  return base::Format(static_cast<std::int64_t>(Cities), "N0");
}

std::string ServiceAreaRuleRow::AddedCell() const {
  std::vector<std::string> parts;
  if (Rule) {
    const std::string& by = base::wire::TextOf(Rule->AddedBy);
    if (!by.empty()) parts.push_back(by);
    // The date as the rule was stamped, in its own offset.
    if (Rule->AddedAt) parts.push_back(base::FormatDateTime(Rule->AddedAt->DateTime(), "yyyy-MM-dd"));
  }
  return parts.empty() ? std::string("\u2014") : base::Join(" \u00b7 ", parts);
}

}  // namespace modules::haulvane
