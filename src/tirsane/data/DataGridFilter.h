#pragma once

#include <string>
#include <string_view>

#include "tirsane/data/DataGridFilterOperator.h"

namespace tirsane {

// One active column filter of a data grid.
struct DataGridFilter {
  std::string ColumnId;
  std::string Text;
  DataGridFilterOperator Operator = DataGridFilterOperator::Contains;

  bool operator==(const DataGridFilter&) const = default;
  std::string ToString() const;

  // Whether a cell's text passes the filter, ordinal and case-insensitive. An operator outside the
  // enumeration lets everything through.
  static bool Matches(std::string_view cellText, const DataGridFilter& filter);
};

}  // namespace tirsane
