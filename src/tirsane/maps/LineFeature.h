/*
 * Keeps a polyline's points together with their bounding box, so bounds queries need not walk the
 * points; no setter replaces the points, which keeps the two in step.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tirsane/maps/LineStyle.h"
#include "tirsane/maps/MapFeature.h"

namespace tirsane::maps {

// A polyline: a road, a route, a boundary.
class LineFeature : public MapFeature {
 public:
  LineFeature(std::string id, std::string kind, std::vector<GeoPoint> points);

  const std::vector<GeoPoint>& Points() const { return points_; }
  // Overrides the layer's style.
  const std::optional<LineStyle>& Style() const { return style_; }
  void SetStyle(std::optional<LineStyle> value) { style_ = std::move(value); }
  const GeoBounds& Bounds() const { return bounds_; }

  GeoBounds FeatureBounds() const override { return bounds_; }

 private:
  // Must stay declared before bounds_, which is initialised from it.
  std::vector<GeoPoint> points_;
  std::optional<LineStyle> style_;
  GeoBounds bounds_;
};

}  // namespace tirsane::maps
