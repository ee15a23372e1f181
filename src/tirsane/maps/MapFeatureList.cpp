/*
 * Answers a bounds query by scanning the list in order, skipping null entries and ignoring the
 * second argument.
 */
#include "tirsane/maps/IMapFeatures.h"

namespace tirsane::maps {

MapFeatures MapFeatureList::FeaturesIn(const GeoBounds& bounds, double) {
  MapFeatures found;
  for (const auto& feature : features_)
    if (feature && feature->FeatureBounds().Intersects(bounds)) found.push_back(feature);
  return found;
}

}  // namespace tirsane::maps
