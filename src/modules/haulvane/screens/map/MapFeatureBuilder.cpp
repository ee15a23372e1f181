/*
 * Converts records that carry GeoJSON text into the toolkit's map features, and the toolkit's
 * bounds and zoom into the forms a query takes. The three sequence builders only capture their
 * arguments; parsing, null checks and feature creation happen in the lambda when the sequence is
 * read. Each of them names its parts through Part, and From also draws on ToneOf and Fields. There
 * is no state beyond one shared empty result.
 */
#include "modules/haulvane/screens/map/MapFeatureBuilder.h"

#include <cmath>
#include <limits>

#include "base/Exceptions.h"
#include "tirsane/maps/GeoJson.h"
#include "tirsane/maps/LineStyle.h"
#include "tirsane/maps/PolygonStyle.h"

namespace modules::haulvane {

using tirsane::maps::GeoJson;
using tirsane::maps::GeoPoint;
using tirsane::maps::GeoShape;
using tirsane::maps::LineFeature;
using tirsane::maps::MapFeature;
using tirsane::maps::MapTone;
using tirsane::maps::PointFeature;
using tirsane::maps::PolygonFeature;

namespace {

// Copies the points of each ring, in order, so the feature built from them does not depend on the
// parsed shape, which is a local of the calling lambda.
std::vector<PolygonFeature::Ring> RingsOfBuilderPolygon(const GeoShape::LineList& rings) {
  std::vector<PolygonFeature::Ring> out;
  out.reserve(rings->size());
  for (const auto& ring : *rings) out.push_back(*ring);
  return out;
}

}  // namespace

FeatureSequence<MapFeature> MapFeatureBuilder::From(const RoadFeature* feature, tirsane::maps::PinShape shape,
                                                    MapTone fallback, tirsane::maps::MapDash dash) {
  // One tone and one field list are worked out for the whole record and given to each part; shape
  // matters only to points and dash only to lines.
  return FeatureSequence<MapFeature>([feature, shape, fallback, dash] {
    if (!feature) throw base::ArgumentNullException("feature");
    GeoShape geo = GeoJson::Parse(feature->GeometryJson.value_or(""));
    const std::string id = feature->Id.value_or("");
    const std::string kind = feature->Kind.value_or("");
    const auto label = feature->Label;
    const MapTone tone = ToneOf(feature->Severity, fallback);
    const auto fields = Fields(feature->Fields);
    FeatureSequence<MapFeature>::Items out;
    const auto& points = *geo.Points();
    // Numbering starts again for each geometry kind: a record "r" with one point and two lines
    // gives "r" for the point and "r#1" and "r#2" for the lines.
    for (std::size_t i = 0; i < points.size(); ++i) {
      auto point = std::make_shared<PointFeature>(Part(id, i, points.size()), kind, points[i]);
      point->SetLabel(label);
      point->SetTooltip(label);
      point->SetFields(fields);
      point->SetPin(shape);
      point->SetTone(tone);
      out.push_back(std::move(point));
    }
    const auto& lines = *geo.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      auto line = std::make_shared<LineFeature>(Part(id, i, lines.size()), kind, *lines[i]);
      line->SetLabel(label);
      line->SetTooltip(label);
      line->SetFields(fields);
      tirsane::maps::LineStyle style;
      style.Stroke = tone;
      style.Opacity = 0.9f;
      style.Width = 1.6f;
      style.Dash = dash;
      line->SetStyle(style);
      out.push_back(std::move(line));
    }
    const auto& polygons = *geo.Polygons();
    for (std::size_t i = 0; i < polygons.size(); ++i) {
      auto polygon = std::make_shared<PolygonFeature>(Part(id, i, polygons.size()), kind,
                                                      RingsOfBuilderPolygon(polygons[i]));
      polygon->SetLabel(label);
      polygon->SetTooltip(label);
      polygon->SetFields(fields);
      tirsane::maps::PolygonStyle style;
      style.Fill = tone;
      style.FillOpacity = 0.25f;
      style.Stroke = tone;
      style.StrokeOpacity = 0.8f;
      polygon->SetStyle(style);
      out.push_back(std::move(polygon));
    }
    return out;
  });
}

FeatureSequence<PolygonFeature> MapFeatureBuilder::Polygons(const application::GeometryFeature* geometry,
                                                            MakePolygon make) {
  return FeatureSequence<PolygonFeature>([geometry, make = std::move(make)] {
    if (!geometry) throw base::ArgumentNullException("geometry");
    // Checked before parsing, so an empty callback is reported even for a geometry without
    // polygons; calling it would raise std::bad_function_call only once a polygon turned up.
    if (!make) throw base::ArgumentNullException("make");
    GeoShape geo = GeoJson::Parse(geometry->GeometryJson.value_or(""));
    const std::string id = geometry->Id.value_or("");
    const auto& polygons = *geo.Polygons();
    FeatureSequence<PolygonFeature>::Items out;
    out.reserve(polygons.size());
    for (std::size_t i = 0; i < polygons.size(); ++i)
      out.push_back(make(Part(id, i, polygons.size()), RingsOfBuilderPolygon(polygons[i])));
    return out;
  });
}

// Works like Polygons, with one callback call per line; the callback takes its path by value and
// so gets its own copy of the points.
FeatureSequence<LineFeature> MapFeatureBuilder::Lines(const application::GeometryFeature* geometry,
                                                      MakeLine make) {
  return FeatureSequence<LineFeature>([geometry, make = std::move(make)] {
    if (!geometry) throw base::ArgumentNullException("geometry");
    if (!make) throw base::ArgumentNullException("make");
    GeoShape geo = GeoJson::Parse(geometry->GeometryJson.value_or(""));
    const std::string id = geometry->Id.value_or("");
    const auto& lines = *geo.Lines();
    FeatureSequence<LineFeature>::Items out;
    out.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) out.push_back(make(Part(id, i, lines.size()), *lines[i]));
    return out;
  });
}

std::vector<tirsane::maps::MapField> MapFeatureBuilder::Fields(
    const base::wire::RecordList<RoadFeatureField>& fields) {
  std::vector<tirsane::maps::MapField> out;
  // No list counts as an empty one, and null entries are skipped, so the result can be shorter
  // than the input; a field lacking label or value stays, with empty text.
  if (!fields) return out;
  out.reserve(fields->size());
  for (const auto& field : *fields) {
    if (!field) continue;
    out.push_back({field->Label.value_or(""), field->Value.value_or(""), field->Mono});
  }
  return out;
}

std::string MapFeatureBuilder::Part(const std::string& id, std::size_t index, std::size_t count) {
  if (count == 1) return id;
  // The index counts from zero and the suffix from one: index 0 of 3 gives "#1", index 2 gives
  // "#3".
  return id + "#" + std::to_string(index + 1);
}

MapTone MapFeatureBuilder::ToneOf(RoadSeverity severity, MapTone fallback) {
  switch (severity) {
    case RoadSeverity::Warn:
      return MapTone::StatusWarnText;
    case RoadSeverity::Fail:
      return MapTone::StatusFail;
    // Severities other than Warn and Fail take the caller's tone, so a new severity looks like an
    // ordinary feature until it gets a case here.
    default:
      return fallback;
  }
}

application::GeoBounds MapFeatureBuilder::Viewport(const tirsane::maps::GeoBounds& bounds) {
  // Filled by position: the order west, south, east, north has to stay in step with the fields of
  // the relay's type.
  return {bounds.West, bounds.South, bounds.East, bounds.North};
}

std::int32_t MapFeatureBuilder::WholeZoom(double zoom) {
  // Converting NaN or an out-of-range double to an integer is undefined behaviour, so these cases
  // are answered before the cast.
  if (std::isnan(zoom)) return 0;
  // Uses the current floating-point rounding mode; under the default one 8.5 gives 8 and 9.5 gives
  // 10.
  const double rounded = std::nearbyint(zoom);
  // The limit is one above the largest int32 and exact as a double; positive infinity ends here
  // too.
  if (rounded >= 2147483648.0) return std::numeric_limits<std::int32_t>::max();
  if (rounded <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(rounded);
}

const tirsane::maps::MapFeatures& MapFeatureBuilder::NoFeatures() {
  static const tirsane::maps::MapFeatures none;
  return none;
}

}  // namespace modules::haulvane
