#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tirsane/data/DataGridColumn.h"
#include "tirsane/data/DataGridFilter.h"
#include "tirsane/data/Item.h"
#include "tirsane/data/SortDirection.h"

namespace tirsane {

// A data grid's view pipeline: which items show, in which order. Pure, so the grid and its benchmarks
// run the same code.
class DataGridView {
 public:
  using ColumnList = std::vector<std::shared_ptr<DataGridColumn>>;

  // Item indices in display order, or null when neither a filter nor a sort applies (every item in
  // source order). Filters apply only when `canFilter` is on and only those with text on a known
  // column that can filter; the sort applies when a column has `sortColumnId`. Ties keep source order
  // in both directions. A selector or comparer that throws is not caught.
  static std::optional<std::vector<int>> Build(const std::vector<Item>& items, const ColumnList& columns,
                                               const std::vector<DataGridFilter>& filters, bool canFilter,
                                               const std::optional<std::string>& sortColumnId,
                                               SortDirection direction);

  // The first column with that id, hidden ones included; null when none has it.
  static std::shared_ptr<DataGridColumn> FindColumn(const ColumnList& columns, std::string_view id);
};

}  // namespace tirsane
