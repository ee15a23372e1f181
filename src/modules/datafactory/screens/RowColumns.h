#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridColumn.h"
#include "tirsane/data/RowColumn.h"

namespace modules::datafactory {

// Grid columns over rows of one record type held as the grid's items, with the module's selection by id.
template <class Row>
struct RowColumns : tirsane::RowColumn<Row> {
  // Appends a column whose cell is `text` of the row.
  static tirsane::DataGridColumn& Add(tirsane::DataGrid& grid, std::string key, std::string header,
                                      tirsane::GridLength width, float minimum,
                                      std::function<std::string(const Row&)> text) {
    auto column = tirsane::RowColumn<Row>::Of(std::move(key), std::move(header), width, std::move(text));
    column->MinWidth = minimum;
    grid.Columns().push_back(column);
    return *column;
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
