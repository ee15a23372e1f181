#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/wire/Types.h"
#include "markup/contracts/MainViewContract.h"
#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridColumn.h"
#include "tirsane/data/RowColumn.h"

namespace markup {

// The rows of a list laid out by hand, held as the grid's items: columns over the record, the selected
// record, and a refill that keeps the selection on the row with the same key.
template <class Row>
struct GridRows {
  static tirsane::DataGridColumn& Add(tirsane::DataGrid& grid, std::string key, std::string header,
                                      tirsane::GridLength width,
                                      std::function<std::string(const Row&)> text) {
    auto column = tirsane::RowColumn<Row>::Of(std::move(key), std::move(header), width, std::move(text));
    // A column keeps its floor (a pixel column its width): a list too narrow for them scrolls sideways.
    column->MinWidth = width.Type == tirsane::GridUnitType::Pixel ? width.Value : width.Min;
    grid.Columns().push_back(column);
    return *column;
  }

  // The width of the list's key column (the party, the name): a share of the rest, never under 160.
  static tirsane::GridLength KeyWidth() {
    tirsane::GridLength width = tirsane::GridLength::Star(1);
    width.Min = 160;
    return width;
  }

  // The track the carried contract gives the column `key`, or KeyWidth when it names no such column.
  static tirsane::GridLength WidthIn(const MainViewContract& view, std::string_view key) {
    for (const auto& column : view.Columns())
      if (column.Key == key) return column.Track;
    return KeyWidth();
  }

  static std::optional<Row> Selected(const tirsane::DataGrid& grid) {
    return tirsane::RowColumn<Row>::Selected(grid);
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

}  // namespace markup
