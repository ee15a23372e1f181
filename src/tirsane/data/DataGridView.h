#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tirsane/data/DataGridColumn.h"
#include "tirsane/data/DataGridFilter.h"
#include "tirsane/data/Item.h"
#include "tirsane/data/SortDirection.h"

namespace tirsane {

// A data grid's view pipeline: which items show, in which order. It keeps its sort scratch between
// builds: fresh arrays of a hundred thousand keys cost more in page faults than the sort itself.
class DataGridView {
 public:
  using ColumnList = std::vector<std::shared_ptr<DataGridColumn>>;

  // Item indices in display order, or null when neither a filter nor a sort applies (every item in
  // source order). Filters apply only when `canFilter` is on and only those with text on a known
  // column that can filter; the sort applies when a column has `sortColumnId`. Ties keep source order
  // in both directions. A selector or comparer that throws is not caught.
  std::optional<std::vector<int>> Build(const std::vector<Item>& items, const ColumnList& columns,
                                        const std::vector<DataGridFilter>& filters, bool canFilter,
                                        const std::optional<std::string>& sortColumnId,
                                        SortDirection direction);

  // The first column with that id, hidden ones included; null when none has it.
  static std::shared_ptr<DataGridColumn> FindColumn(const ColumnList& columns, std::string_view id);

 private:
  // A sort key: its first 16 bytes as two big-endian numbers (most comparisons end there, inside the
  // array), where its text lies in the key arena, and its item's source index.
  struct Keyed {
    std::pair<std::uint64_t, std::uint64_t> Head;
    std::uint32_t Start = 0;
    std::uint32_t Length = 0;
    bool IsNull = false;
    int Index = 0;
  };

  void SortByKeys(std::vector<int>& indices, const std::vector<Item>& items, const DataGridColumn& column,
                  int sign);

  std::string keyText_;
  std::vector<Keyed> keyed_;
};

}  // namespace tirsane
