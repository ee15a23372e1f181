#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridHeaderRow.h"
#include "tirsane/data/DataGridRowElement.h"

namespace tirsane {

// Reaches the grid's pool, header, scroll offsets and clock without widening its public face.
class DataGridTestAccess {
 public:
  static void SetClock(DataGrid& grid, std::function<std::int64_t()> clock) {
    grid.clock_ = std::move(clock);
  }
  static const std::vector<std::shared_ptr<DataGrid::RowElement>>& Rows(const DataGrid& grid) {
    return grid.rows_;
  }
  static DataGrid::HeaderRow& Header(const DataGrid& grid) { return *grid.header_; }
  static void SetVerticalOffset(DataGrid& grid, double offset) { grid.verticalOffset_ = offset; }
  static void SetHorizontalOffset(DataGrid& grid, float offset) { grid.horizontalOffset_ = offset; }
  // The row element showing a view row, or null.
  static DataGrid::RowElement* RowShowing(const DataGrid& grid, int row) {
    for (const auto& element : grid.rows_) {
      if (element->IsHitTestVisible() && element->BoundRow() == row) return element.get();
    }
    return nullptr;
  }
};

}  // namespace tirsane
