#pragma once

#include <string>

#include "modules/haulvane/contracts/roads/RoadSeverity.h"

namespace modules::haulvane {

// How a bridge's vertical clearance reads to a container truck.
class Clearance {
 public:
  // Fail below 13.5 ft, Warn below 14 ft, None from 14 ft up and for a clearance that is not a number.
  static RoadSeverity Grade(double feet);
  // Whole feet and inches, 13' 6" for 13.5 ft. The inches are taken at six decimals before they are
  // rounded down, so 13.99999999 ft reads 14' 0" though it grades Warn.
  static std::string FeetAndInches(double feet);
};

}  // namespace modules::haulvane
