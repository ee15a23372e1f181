#pragma once

#include "modules/haulvane/screens/map/MapPortSource.h"

namespace modules::haulvane {

// Postal-code areas (ZCTAs) from zoom 9, labelled with the code in the fixed-width face.
class PostalCodeFeatures : public MapPortSource {
 public:
  explicit PostalCodeFeatures(std::shared_ptr<IMapQueries> queries) : MapPortSource(std::move(queries)) {}

  base::Task<tirsane::maps::MapFeatures> FeaturesInAsync(tirsane::maps::GeoBounds bounds, double zoom,
                                                         base::CancellationToken cancellation) override;
};

}  // namespace modules::haulvane
