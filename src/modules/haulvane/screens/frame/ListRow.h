#pragma once

#include <optional>
#include <typeinfo>

#include "tirsane/data/Item.h"

namespace modules::haulvane {

// How a list's records read one row of the view.
class ListRow {
 public:
  // The row an item holds; an item of another type is a programming error.
  template <class TRow>
  static const TRow& Of(const tirsane::Item& item) {
    const TRow* row = item.As<TRow>();
    if (row == nullptr) throw std::bad_cast();
    return *row;
  }
  // The record a row carries, or an empty one for a row that carries none.
  template <class T>
  static const T& OrEmpty(const std::optional<T>& value) {
    static const T none;
    return value ? *value : none;
  }
};

}  // namespace modules::haulvane
