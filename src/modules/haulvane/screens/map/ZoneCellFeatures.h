#pragma once

#include <atomic>

#include "modules/haulvane/screens/map/MapPortSource.h"
#include "modules/haulvane/screens/map/ZoneHoldingsTable.h"

namespace modules::haulvane {

// The postal-code cells that rate zones hold, from zoom 8; a cell two zones hold is drawn hatched.
class ZoneCellFeatures : public MapPortSource {
 public:
  explicit ZoneCellFeatures(std::shared_ptr<IMapQueries> queries);

  SharedZoneHoldings Holdings() const { return holdings_.load(); }
  // Replaces the table whole; a fetch whose port call is still out reads the new one.
  void SetHoldings(SharedZoneHoldings value);

  base::Task<tirsane::maps::MapFeatures> FeaturesInAsync(tirsane::maps::GeoBounds bounds, double zoom,
                                                         base::CancellationToken cancellation) override;

 private:
  std::atomic<SharedZoneHoldings> holdings_;
};

}  // namespace modules::haulvane
