#pragma once

#include <memory>
#include <vector>

#include "base/wire/Types.h"
#include "tirsane/data/Item.h"

namespace modules::haulvane {

// The rows of a port's answer as the view's items, without copying them: each item shares the
// answer's list and points at its row, so ten thousand bookings cost ten thousand small handles.
// Absent entries of the list are passed over.
class ListItems {
 public:
  template <class T>
  static std::vector<tirsane::Item> Of(const base::wire::RecordList<T>& rows) {
    std::vector<tirsane::Item> items;
    if (!rows) return items;
    items.reserve(rows->size());
    for (const auto& row : *rows)
      if (row) items.push_back(tirsane::Item::Of(std::shared_ptr<const T>(rows, &*row)));
    return items;
  }
};

}  // namespace modules::haulvane
