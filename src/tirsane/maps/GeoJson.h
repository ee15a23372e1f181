#pragma once

#include <string_view>

#include "tirsane/maps/GeoShape.h"

namespace base {
class JsonValue;
}

namespace tirsane::maps {

// Reads one bare GeoJSON geometry object. Strict: every fault is a FormatException whose sentence names
// the geometry type and what was found, so a bad reference row can be traced. Feature wrappers and
// geometry collections are refused.
class GeoJson {
 public:
  // Blank input is an ArgumentException for "geometryJson".
  static GeoShape Parse(std::string_view geometryJson);

 private:
  static GeoShape::LineList Lines(const base::JsonValue& value, const std::string& type);
  static GeoShape::PointList Positions(const base::JsonValue& value, const std::string& type);
  static GeoPoint Position(const base::JsonValue& value, const std::string& type);
  static base::JsonValue ParseDocument(std::string_view text);
};

}  // namespace tirsane::maps
