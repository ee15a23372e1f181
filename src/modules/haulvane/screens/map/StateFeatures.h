#pragma once

#include "modules/haulvane/screens/map/MapPortSource.h"

namespace modules::haulvane {

// State outlines at every zoom, named at their centre, with the state code on the card.
class StateFeatures : public MapPortSource {
 public:
  explicit StateFeatures(std::shared_ptr<IMapQueries> queries) : MapPortSource(std::move(queries)) {}

  base::Task<tirsane::maps::MapFeatures> FeaturesInAsync(tirsane::maps::GeoBounds bounds, double zoom,
                                                         base::CancellationToken cancellation) override;
};

}  // namespace modules::haulvane
