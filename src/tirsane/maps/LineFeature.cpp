/*
 * Takes over the points, then computes their bounds once, when the feature is constructed.
 */
#include "tirsane/maps/LineFeature.h"

namespace tirsane::maps {

LineFeature::LineFeature(std::string id, std::string kind, std::vector<GeoPoint> points)
    : MapFeature(std::move(id), std::move(kind)),
      points_(std::move(points)),
      bounds_(GeoBounds::Of(points_)) {}

}  // namespace tirsane::maps
