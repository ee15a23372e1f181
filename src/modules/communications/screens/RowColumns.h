#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "tirsane/data/RowColumn.h"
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
    return tirsane::RowColumn<Row>::Of(std::move(id), std::move(header), width, std::move(text));
  }

  static tirsane::GridLength Pixels(float width) { return {width, tirsane::GridUnitType::Pixel}; }

  // For columns whose cells show a number: by the number, not by its text, rows without one first.
  template <class Row>
  static tirsane::DataGridColumn::ItemComparer ByNumber(
      std::function<std::optional<double>(const Row&)> number) {
    return tirsane::RowColumn<Row>::ByValue(std::move(number));
  }
};

}  // namespace modules::communications
