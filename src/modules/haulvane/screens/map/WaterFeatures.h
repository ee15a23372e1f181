/*
 * Declares a map source that keeps no state beyond what its base holds, so the result of a fetch
 * depends on its arguments and the port's answer.
 */
#pragma once

#include "modules/haulvane/screens/map/MapPortSource.h"

namespace modules::haulvane {

// Lakes, rivers, bays and canals from zoom 9.
class WaterFeatures : public MapPortSource {
 public:
  explicit WaterFeatures(std::shared_ptr<IMapQueries> queries) : MapPortSource(std::move(queries)) {}

  base::Task<tirsane::maps::MapFeatures> FeaturesInAsync(tirsane::maps::GeoBounds bounds, double zoom,
                                                         base::CancellationToken cancellation) override;
};

}  // namespace modules::haulvane
