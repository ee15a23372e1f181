/*
 * Decides whether a cell's text passes one column filter, and renders filters and their operators
 * as text.
 */
#include "tirsane/data/DataGridFilter.h"

#include "base/RecordText.h"
#include "base/Text.h"

namespace tirsane {

std::string_view ToString(DataGridFilterOperator value) {
  return base::EnumMemberName(value).value_or("?");
}

std::string DataGridFilter::ToString() const {
  std::string op(tirsane::ToString(Operator));
  // A value outside the enumeration has no name, so its number replaces the question mark: 7
  // prints as 7.
  if (op == "?") op = std::to_string(static_cast<std::int32_t>(Operator));
  return base::RecordText("DataGridFilter")
      .Add("ColumnId", ColumnId)
      .Add("Text", Text)
      .Add("Operator", op)
      .Build();
}

bool DataGridFilter::Matches(std::string_view cellText, const DataGridFilter& filter) {
  constexpr auto kIgnoreCase = base::StringComparison::OrdinalIgnoreCase;
  switch (filter.Operator) {
    case DataGridFilterOperator::Contains:
      return base::Contains(cellText, filter.Text, kIgnoreCase);
    case DataGridFilterOperator::StartsWith:
      return base::StartsWith(cellText, filter.Text, kIgnoreCase);
    case DataGridFilterOperator::EndsWith:
      return base::EndsWith(cellText, filter.Text, kIgnoreCase);
    case DataGridFilterOperator::Equals:
      return base::EqualsOrdinalIgnoreCase(cellText, filter.Text);
    case DataGridFilterOperator::NotContains:
      // The exact opposite of Contains: a cell passes one of the two operators and fails the other
      // for the same text.
      return !base::Contains(cellText, filter.Text, kIgnoreCase);
  }
  // There is no default label, so an operator value without a case falls out of the switch to
  // here.
  return true;
}

}  // namespace tirsane
