/*
 * Turns the text of one GeoJSON geometry into a GeoShape. Parse checks the outer object and picks
 * a branch by its type, then Lines, Positions and Position each take one level of array nesting,
 * so the depth of 'coordinates' is checked as it is read. The type string goes down with each call
 * only to name the geometry in error messages. The first fault throws and ends the whole parse; no
 * partial shape is returned.
 */
#include "tirsane/maps/GeoJson.h"

#include <array>

#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "base/JsonReader.h"
#include "base/JsonValue.h"
#include "base/Text.h"

namespace tirsane::maps {
namespace {

std::string KindName(const base::JsonValue& value) {
  return std::string(base::ToString(value.Kind()));
}

}  // namespace

// Rewraps the reader's own exception, so callers of Parse meet bad syntax as the same
// FormatException as a bad structure. The original goes along as the current exception, which
// keeps the cause; other exception types pass through unchanged.
base::JsonValue GeoJson::ParseDocument(std::string_view text) {
  try {
    return base::JsonReader::Parse(text);
  } catch (const base::JsonException& error) {
    throw base::FormatException("GeoJSON geometry is not valid JSON: " + error.Message(),
                                std::current_exception());
  }
}

GeoShape GeoJson::Parse(std::string_view geometryJson) {
  if (base::IsBlank(geometryJson))
    throw base::ArgumentException("The value cannot be an empty string or composed entirely of whitespace.",
                                  "geometryJson");
  const base::JsonValue root = ParseDocument(geometryJson);
  if (root.Kind() != base::JsonValueKind::Object)
    throw base::FormatException("GeoJSON geometry must be an object; found " + KindName(root) + ".");
  // A missing member comes back as null, so the pointer is tested before its kind is read.
  const base::JsonValue* typeValue = root.Find("type");
  if (!typeValue || typeValue->Kind() != base::JsonValueKind::String)
    throw base::FormatException("GeoJSON geometry has no string 'type'.");
  const std::string type(typeValue->GetString());
  // Tested ahead of the general type check so that these known wrappers get a message that tells
  // the caller what to pass instead.
  if (type == "Feature" || type == "FeatureCollection")
    throw base::FormatException("'" + type + "' is not a geometry; pass its 'geometry' member.");
  if (type == "GeometryCollection")
    throw base::FormatException(
        "GeometryCollection is not drawn: no reference loader writes one, and the map draws one shape per "
        "feature.");
  static constexpr std::array<std::string_view, 6> kTypes = {"Point",           "MultiPoint", "LineString",
                                                             "MultiLineString", "Polygon",    "MultiPolygon"};
  // The match is exact and case-sensitive: "point" is refused. Past this check the type is one of
  // the six, which lets the last branch below go without a test of its own.
  if (std::find(kTypes.begin(), kTypes.end(), type) == kTypes.end())
    throw base::FormatException("'" + type + "' is not a GeoJSON geometry type.");
  const base::JsonValue* coordinates = root.Find("coordinates");
  if (!coordinates || coordinates->Kind() != base::JsonValueKind::Array)
    throw base::FormatException(type + " has no 'coordinates' array.");

  // A single position becomes a list of one, so Point and MultiPoint are both read through
  // Points(). For example, coordinates [-80.45, 26.15] give one GeoPoint with latitude 26.15 and
  // longitude -80.45.
  if (type == "Point")
    return {type, std::make_shared<const std::vector<GeoPoint>>(1, Position(*coordinates, type)), nullptr,
            nullptr};
  if (type == "MultiPoint") return {type, Positions(*coordinates, type), nullptr, nullptr};
  if (type == "LineString")
    return {type, nullptr,
            std::make_shared<const std::vector<GeoShape::PointList>>(1, Positions(*coordinates, type)),
            nullptr};
  if (type == "MultiLineString") return {type, nullptr, Lines(*coordinates, type), nullptr};
  // A polygon's rings have the same nesting as the lines of a MultiLineString, so Lines reads
  // both. An empty coordinates array still gives one polygon, with no rings, and the shape then
  // reports IsEmpty.
  if (type == "Polygon")
    return {type, nullptr, nullptr,
            std::make_shared<const std::vector<GeoShape::LineList>>(1, Lines(*coordinates, type))};
  // Only MultiPolygon is left here. Its array is one level deeper, so Lines runs once per polygon
  // and the order of the text is kept.
  std::vector<GeoShape::LineList> polygons;
  polygons.reserve(coordinates->Items().size());
  for (const base::JsonValue& polygon : coordinates->Items()) polygons.push_back(Lines(polygon, type));
  return {type, nullptr, nullptr,
          std::make_shared<const std::vector<GeoShape::LineList>>(std::move(polygons))};
}

GeoShape::LineList GeoJson::Lines(const base::JsonValue& value, const std::string& type) {
  if (value.Kind() != base::JsonValueKind::Array)
    throw base::FormatException(type + ": expected an array of lines, found " + KindName(value) + ".");
  std::vector<GeoShape::PointList> lines;
  lines.reserve(value.Items().size());
  for (const base::JsonValue& line : value.Items()) lines.push_back(Positions(line, type));
  return std::make_shared<const std::vector<GeoShape::PointList>>(std::move(lines));
}

// Serves as the whole coordinates of a MultiPoint or LineString and as one line or ring inside
// Lines. An empty array is accepted and gives an empty list, not null.
GeoShape::PointList GeoJson::Positions(const base::JsonValue& value, const std::string& type) {
  if (value.Kind() != base::JsonValueKind::Array)
    throw base::FormatException(type + ": expected an array of positions, found " + KindName(value) + ".");
  std::vector<GeoPoint> points;
  points.reserve(value.Items().size());
  for (const base::JsonValue& position : value.Items()) points.push_back(Position(position, type));
  return std::make_shared<const std::vector<GeoPoint>>(std::move(points));
}

GeoPoint GeoJson::Position(const base::JsonValue& value, const std::string& type) {
  if (value.Kind() != base::JsonValueKind::Array)
    throw base::FormatException(type + ": a position must be an array, found " + KindName(value) + ".");
  const auto& ordinates = value.Items();
  // Ordinates past the second, such as an altitude, are ignored: [-80.45, 26.15, 12] reads the
  // same as [-80.45, 26.15].
  if (ordinates.size() < 2)
    throw base::FormatException(type + ": a position needs [longitude, latitude]; found " +
                                std::to_string(ordinates.size()) + " ordinate(s).");
  if (ordinates[0].Kind() != base::JsonValueKind::Number ||
      ordinates[1].Kind() != base::JsonValueKind::Number)
    throw base::FormatException(type + ": a position's ordinates must be numbers.");
  // GeoJSON writes longitude first.
  return {ordinates[1].GetDouble(), ordinates[0].GetDouble()};
}

}  // namespace tirsane::maps
