#pragma once

#include <string>

#include "base/wire/RecordType.h"
#include "base/wire/Types.h"

namespace application {

// A geographic bounding box in degrees, carried by the records of map layers.
struct GeoBounds {
  double West = 0;
  double South = 0;
  double East = 0;
  double North = 0;

  // Not-a-number members compare equal to each other.
  bool operator==(const GeoBounds& other) const;
  std::string ToString() const;
  static const base::wire::RecordType<GeoBounds>& Wire();
};

// A feature of a map query; its geometry and properties travel as JSON text inside strings, never
// parsed here. Every text may be null; the bounds may not.
struct GeometryFeature {
  base::wire::NullableText Id;
  base::wire::NullableText Name;
  GeoBounds Bounds;
  base::wire::NullableText GeometryJson;
  base::wire::NullableText PropertiesJson;

  bool operator==(const GeometryFeature&) const = default;
  std::string ToString() const;
  static const base::wire::RecordType<GeometryFeature>& Wire();
};

// A map tile carried by the map port; nothing in the application reads one yet.
struct MapTile {
  bool operator==(const MapTile&) const = default;
  std::string ToString() const { return "MapTile { }"; }
};

}  // namespace application
