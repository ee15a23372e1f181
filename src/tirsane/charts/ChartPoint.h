#pragma once

#include <optional>
#include <string>

namespace tirsane::charts {

// One value of a series. Bars read Y and Label; X is carried for callers.
struct ChartPoint {
  double X = 0;
  double Y = 0;
  std::optional<std::string> Label;

  // Two NaNs compare equal, so a point always equals its copy.
  bool operator==(const ChartPoint& other) const;
  std::string ToString() const;
};

}  // namespace tirsane::charts
