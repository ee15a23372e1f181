#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tirsane/maps/GeoBounds.h"
#include "tirsane/maps/GeoPoint.h"

namespace tirsane::maps {

// One parsed GeoJSON geometry: points, lines or polygons, by type. Immutable; the lists are shared and
// compared by identity, so two parses of the same text are different shapes.
class GeoShape {
 public:
  using PointList = std::shared_ptr<const std::vector<GeoPoint>>;
  using LineList = std::shared_ptr<const std::vector<PointList>>;
  using PolygonList = std::shared_ptr<const std::vector<LineList>>;

  // Null lists become the shared empty ones.
  GeoShape(std::string type, PointList points, LineList lines, PolygonList polygons);

  const std::string& Type() const { return type_; }
  const PointList& Points() const { return points_; }
  const LineList& Lines() const { return lines_; }
  const PolygonList& Polygons() const { return polygons_; }

  // Points, then every line's positions, then every ring's, in order.
  std::vector<GeoPoint> AllPoints() const;
  GeoBounds Bounds() const;
  bool IsEmpty() const;

  static const PointList& NoPoints();
  static const LineList& NoLines();
  static const PolygonList& NoPolygons();

  bool operator==(const GeoShape& other) const;
  std::string ToString() const;

 private:
  std::string type_;
  PointList points_;
  LineList lines_;
  PolygonList polygons_;
};

}  // namespace tirsane::maps
