#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tirsane/charts/ChartPoint.h"
#include "tirsane/gfx/Color.h"

namespace tirsane::charts {

// A named run of points in display order. A series without a name has no legend entry.
class ChartSeries {
 public:
  const std::string& Name() const { return name_; }
  void SetName(std::string value) { name_ = std::move(value); }
  std::vector<ChartPoint>& Points() { return points_; }
  const std::vector<ChartPoint>& Points() const { return points_; }
  void SetPoints(std::span<const ChartPoint> points) { points_.assign(points.begin(), points.end()); }
  // Overrides the palette colour.
  const std::optional<gfx::Color>& Color() const { return color_; }
  void SetColor(std::optional<gfx::Color> value) { color_ = value; }

 private:
  std::string name_;
  std::vector<ChartPoint> points_;
  std::optional<gfx::Color> color_;
};

}  // namespace tirsane::charts
