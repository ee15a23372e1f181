#pragma once

#include "modules/haulvane/screens/map/MapPortSource.h"

namespace modules::haulvane {

// The land: county polygons in the layer's own style, labelled with the county's name.
class CountyFeatures : public MapPortSource {
 public:
  explicit CountyFeatures(std::shared_ptr<IMapQueries> queries) : MapPortSource(std::move(queries)) {}

  base::Task<tirsane::maps::MapFeatures> FeaturesInAsync(tirsane::maps::GeoBounds bounds, double zoom,
                                                         base::CancellationToken cancellation) override;
};

}  // namespace modules::haulvane
