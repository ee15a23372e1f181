#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "tirsane/data/DataGridColumn.h"
#include "tirsane/data/Item.h"
#include "tirsane/layout/GridLength.h"

namespace modules::communications {

// Grid columns over rows of one record type, as the module's pages declare them.
class RowColumns {
 public:
  // A column whose cell text is `text` of the row; items of another type show nothing.
  template <class Row>
  static std::shared_ptr<tirsane::DataGridColumn> Of(std::string id, std::string header,
                                                     tirsane::GridLength width,
                                                     std::function<std::string(const Row&)> text) {
    auto column = std::make_shared<tirsane::DataGridColumn>(
        std::move(id), std::move(header),
        [text = std::move(text)](const tirsane::Item& item) -> std::optional<std::string> {
          const Row* row = item.As<Row>();
          if (!row) return std::nullopt;
          return text(*row);
        });
    column->Width = width;
    return column;
  }

  static tirsane::GridLength Pixels(float width) { return {width, tirsane::GridUnitType::Pixel}; }

  // For columns whose cells show a number: by the number, not by its text (which puts "10.0/min"
  // before "9.0/min"), rows without one first.
  template <class Row>
  static tirsane::DataGridColumn::ItemComparer ByNumber(
      std::function<std::optional<double>(const Row&)> number) {
    return [number = std::move(number)](const tirsane::Item& a, const tirsane::Item& b) {
      const Row* left = a.As<Row>();
      const Row* right = b.As<Row>();
      const std::optional<double> x = left ? number(*left) : std::nullopt;
      const std::optional<double> y = right ? number(*right) : std::nullopt;
      if (!x || !y) return static_cast<int>(x.has_value()) - static_cast<int>(y.has_value());
      return *x < *y ? -1 : (*y < *x ? 1 : 0);
    };
  }
};

}  // namespace modules::communications
