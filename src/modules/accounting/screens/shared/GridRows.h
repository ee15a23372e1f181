#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/wire/Types.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridColumn.h"

namespace modules::accounting {

// The rows of an accounting list, held as the grid's items: columns over the record, the selected
// record, and a refill that keeps the selection on the row with the same key.
template <class Row>
struct GridRows {
  static tirsane::DataGridColumn& Add(tirsane::DataGrid& grid, std::string key, std::string header,
                                      tirsane::GridLength width,
                                      std::function<std::string(const Row&)> text) {
    auto column = std::make_shared<tirsane::DataGridColumn>(
        std::move(key), std::move(header),
        [text = std::move(text)](const tirsane::Item& item) -> std::optional<std::string> {
          const Row* row = item.As<Row>();
          if (!row) return std::nullopt;
          return text(*row);
        });
    column->Width = width;
    column->MinWidth = 0;
    grid.Columns().push_back(column);
    return *column;
  }

  static std::optional<Row> Selected(const tirsane::DataGrid& grid) {
    if (const Row* row = grid.SelectedItem().template As<Row>()) return *row;
    return std::nullopt;
  }

  // Replaces the items with the listed records and selects the first whose key equals the key of the
  // record selected before (exactly), or nothing.
  template <class Key>
  static void Replace(tirsane::DataGrid& grid, const base::wire::RecordList<Row>& rows, Key key) {
    const std::optional<Row> kept = Selected(grid);
    std::vector<tirsane::Item> items;
    if (rows)
      for (const auto& row : *rows)
        if (row) items.emplace_back(*row);
    grid.Items() = std::move(items);
    grid.Refresh();
    tirsane::Item again;
    if (kept)
      for (const tirsane::Item& item : grid.Items())
        if (const Row* row = item.template As<Row>(); row && key(*row) == key(*kept)) {
          again = item;
          break;
        }
    grid.SetSelectedItem(again);
  }
};

}  // namespace modules::accounting
