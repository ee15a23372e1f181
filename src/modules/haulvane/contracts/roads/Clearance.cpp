#include "modules/haulvane/contracts/roads/Clearance.h"

#include <cmath>
#include <cstdint>

#include "base/NumberFormat.h"

namespace modules::haulvane {

RoadSeverity Clearance::Grade(double feet) {
  if (std::isnan(feet)) return RoadSeverity::None;
  if (feet < 13.5) return RoadSeverity::Fail;
  if (feet < 14) return RoadSeverity::Warn;
  return RoadSeverity::None;
}

std::string Clearance::FeetAndInches(double feet) {
  const double inches = base::Round(feet * 12, 6, base::MidpointRounding::ToEven);
  // Clamped rather than wrapped: an absurd clearance still prints, and NaN prints 0' 0".
  const auto whole = base::ClampToInteger<std::int32_t>(std::floor(inches));
  return std::to_string(whole / 12) + "' " + std::to_string(whole % 12) + "\"";
}

}  // namespace modules::haulvane
