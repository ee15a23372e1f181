#pragma once

#include <cstdint>
#include <string>

#include "modules/haulvane/contracts/yards/YardBlock.h"

namespace modules::haulvane {

// What the yard pages call a block and its positions.
class Yards {
 public:
  // "Import loaded", "Storage", "Empties", "Chassis and gensets"; any other number its digits.
  static std::string Label(YardBlock block);
  // The block's name, "-", the number with at least two digits: "A-01", "B-12", "C-100".
  static std::string PositionId(YardBlock block, std::int32_t number);
};

}  // namespace modules::haulvane
