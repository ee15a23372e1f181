#pragma once

#include <ranges>
#include <string>

#include "tirsane/maps/GeoPoint.h"

namespace tirsane::maps {

// A box in degrees. It never wraps around longitude 180. A box whose edges coincide is one point and is
// not empty; the all-zero value is the point 0, 0.
struct GeoBounds {
  double West = 0;
  double South = 0;
  double East = 0;
  double North = 0;

  bool operator==(const GeoBounds& other) const;

  bool IsEmpty() const { return North < South || East < West; }
  // Also for an empty box.
  GeoPoint Center() const { return {(South + North) / 2, (West + East) / 2}; }

  static GeoBounds At(const GeoPoint& point);
  // The starting value of Of: infinitely inverted, so the first point replaces it.
  static GeoBounds Empty();
  template <std::ranges::input_range Points>
  static GeoBounds Of(Points&& points) {
    GeoBounds bounds = Empty();
    for (const GeoPoint& point : points) bounds = bounds.Including(point);
    return bounds;
  }

  // Closed intervals: boxes that only touch intersect. An empty side never intersects.
  bool Intersects(const GeoBounds& other) const;
  // NaN coordinates spread into the edges they reach; -0 counts below +0.
  GeoBounds Including(const GeoPoint& point) const;

  std::string ToString() const;
};

}  // namespace tirsane::maps
