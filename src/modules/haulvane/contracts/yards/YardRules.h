#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "modules/haulvane/contracts/yards/YardRow.h"

namespace modules::haulvane {

// The refusal to delete a yard that still holds units.
class YardRules {
 public:
  // Nothing while the row's Occupied is 0 or less, else YardOccupied of it. A null row is refused naming
  // "row".
  static std::optional<std::string> DeleteRefusal(const YardRow* row);
  // "5 units are in this yard. Gate them out before deleting it."
  static std::string YardOccupied(std::int32_t count);
};

}  // namespace modules::haulvane
