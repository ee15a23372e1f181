#pragma once

#include <string>
#include <vector>

#include "markup/catalog/MarkupControlTable.h"
#include "tirsane/catalog/TypeDescriptor.h"

namespace markup::fixtures {

// The names of the control table's inspectable rows of one owner, writable or read-only, in table order.
inline std::vector<std::string> InspectableRowNames(const tirsane::TypeDescriptor& owner, bool writable) {
  std::vector<std::string> names;
  for (const auto& row : MarkupControlTable::Inspectable())
    if (&row.Owner() == &owner && row.HasSetter() == writable) names.emplace_back(row.Name());
  return names;
}

}  // namespace markup::fixtures
