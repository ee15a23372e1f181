#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "application/relay/GeometryRecords.h"
#include "modules/haulvane/contracts/roads/RoadFeature.h"
#include "modules/haulvane/screens/map/FeatureSequence.h"
#include "tirsane/maps/GeoBounds.h"
#include "tirsane/maps/IMapFeatures.h"
#include "tirsane/maps/LineFeature.h"
#include "tirsane/maps/MapDash.h"
#include "tirsane/maps/MapField.h"
#include "tirsane/maps/MapTone.h"
#include "tirsane/maps/PointFeature.h"
#include "tirsane/maps/PolygonFeature.h"

namespace modules::haulvane {

// What every map source shares: turning the port's geometry and road records into the toolkit's
// features, the ids of multi-part records, and the bounds and zoom the port is asked with.
class MapFeatureBuilder {
 public:
  using MakePolygon = std::function<std::shared_ptr<tirsane::maps::PolygonFeature>(
      const std::string& id, std::vector<tirsane::maps::PolygonFeature::Ring> rings)>;
  using MakeLine = std::function<std::shared_ptr<tirsane::maps::LineFeature>(
      const std::string& id, std::vector<tirsane::maps::GeoPoint> path)>;

  // The sequences read the record when first iterated, so it must outlive the loop; none is an
  // ArgumentNullException, raised then too.
  // Points, then lines, then polygons of the feature, toned by its severity.
  static FeatureSequence<tirsane::maps::MapFeature> From(const RoadFeature* feature,
                                                         tirsane::maps::PinShape shape,
                                                         tirsane::maps::MapTone fallback,
                                                         tirsane::maps::MapDash dash);
  static FeatureSequence<tirsane::maps::PolygonFeature> Polygons(const application::GeometryFeature* geometry,
                                                                 MakePolygon make);
  static FeatureSequence<tirsane::maps::LineFeature> Lines(const application::GeometryFeature* geometry,
                                                           MakeLine make);
  static std::vector<tirsane::maps::MapField> Fields(const base::wire::RecordList<RoadFeatureField>& fields);
  // The record's own id when it has one part of the kind, else the id, "#" and the part's number.
  static std::string Part(const std::string& id, std::size_t index, std::size_t count);
  static tirsane::maps::MapTone ToneOf(RoadSeverity severity, tirsane::maps::MapTone fallback);
  // The one place the toolkit's bounds become the relay's.
  static application::GeoBounds Viewport(const tirsane::maps::GeoBounds& bounds);
  // The port takes whole zooms: halves go to the even neighbour, too large to int max, NaN to 0.
  static std::int32_t WholeZoom(double zoom);
  // The answer of a fetch that found nothing, shared.
  static const tirsane::maps::MapFeatures& NoFeatures();
};

}  // namespace modules::haulvane
