#pragma once

#include <string>

#include "base/wire/RecordType.h"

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

struct GeometryFeature {
  std::string Id;
  std::string Name;
  GeoBounds Bounds;
  std::string GeometryJson;
  std::string PropertiesJson;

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
