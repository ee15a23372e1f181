#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridColumn.h"

namespace modules::datafactory {

// Grid columns over rows of one record type held as the grid's items.
template <class Row>
struct RowColumns {
  // Appends a column whose cell is `text` of the row.
  static tirsane::DataGridColumn& Add(tirsane::DataGrid& grid, std::string key, std::string header,
                                      tirsane::GridLength width, float minimum,
                                      std::function<std::string(const Row&)> text) {
    auto column = std::make_shared<tirsane::DataGridColumn>(
        std::move(key), std::move(header),
        [text = std::move(text)](const tirsane::Item& item) -> std::optional<std::string> {
          const Row* row = item.As<Row>();
          if (!row) return std::nullopt;
          return text(*row);
        });
    column->Width = width;
    column->MinWidth = minimum;
    grid.Columns().push_back(column);
    return *column;
  }

  // Sorts by the optional value `value` gives, absent first, instead of by the cell text: dates and
  // durations read as text would put "01 Feb" before "31 Jan" and "2m 05s" before "45s".
  template <class V>
  static tirsane::DataGridColumn::ItemComparer ByValue(V value) {
    return [value](const tirsane::Item& a, const tirsane::Item& b) {
      const Row* left = a.As<Row>();
      const Row* right = b.As<Row>();
      if (!left || !right) return (left ? 1 : 0) - (right ? 1 : 0);
      const auto x = value(*left);
      const auto y = value(*right);
      if (!x || !y) return (x ? 1 : 0) - (y ? 1 : 0);
      return *x < *y ? -1 : (*y < *x ? 1 : 0);
    };
  }

  // The selected row, or none.
  static std::optional<Row> Selected(const tirsane::DataGrid& grid) {
    if (const Row* row = grid.SelectedItem().template As<Row>()) return *row;
    return std::nullopt;
  }

  // Selects and scrolls to the first row whose Id is exactly `id`; false when none is listed.
  static bool SelectById(tirsane::DataGrid& grid, const std::string& id) {
    for (const tirsane::Item& item : grid.Items()) {
      const Row* row = item.template As<Row>();
      if (!row || row->Id != id) continue;
      grid.SetSelectedItem(item);
      grid.ScrollIntoView(item);
      return true;
    }
    return false;
  }

  // Replaces the items with `rows` and selects again the row that had `keep`'s id, or nothing.
  static void Replace(tirsane::DataGrid& grid, const std::vector<Row>& rows, const std::optional<Row>& keep) {
    std::vector<tirsane::Item> items;
    for (const Row& row : rows) items.emplace_back(row);
    grid.Items() = std::move(items);
    grid.Refresh();
    if (!keep || !SelectById(grid, keep->Id)) grid.SetSelectedItem(tirsane::Item());
  }
};

}  // namespace modules::datafactory
