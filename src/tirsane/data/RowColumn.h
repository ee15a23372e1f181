#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "tirsane/data/DataGrid.h"
#include "tirsane/data/DataGridColumn.h"
#include "tirsane/data/Item.h"
#include "tirsane/layout/GridLength.h"

namespace tirsane {

// Columns over rows of one record type held as a grid's items: the lists that lay their grids out by
// hand declare their columns, their sort and their selection through this one piece.
template <class Row>
struct RowColumn {
  // A column whose cell text is `text` of the row; an item of another type shows nothing.
  static std::shared_ptr<DataGridColumn> Of(std::string key, std::string header, GridLength width,
                                            std::function<std::string(const Row&)> text) {
    auto column = std::make_shared<DataGridColumn>(
        std::move(key), std::move(header),
        [text = std::move(text)](const Item& item) -> std::optional<std::string> {
          const Row* row = item.As<Row>();
          if (!row) return std::nullopt;
          return text(*row);
        });
    column->Width = width;
    return column;
  }

  // Sorts by the optional value `value` gives, absent first, instead of by the cell text: dates,
  // durations and numbers read as text would put "01 Feb" before "31 Jan" and "10.0/min" before "9.0/min".
  template <class V>
  static DataGridColumn::ItemComparer ByValue(V value) {
    return [value = std::move(value)](const Item& a, const Item& b) {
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
  static std::optional<Row> Selected(const DataGrid& grid) {
    if (const Row* row = grid.SelectedItem().template As<Row>()) return *row;
    return std::nullopt;
  }
};

}  // namespace tirsane
