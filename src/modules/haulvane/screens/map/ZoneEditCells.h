#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "modules/haulvane/screens/map/MapPortSource.h"
#include "modules/haulvane/screens/map/ZoneHoldingsTable.h"

namespace modules::haulvane {

// The zone editor's cells from zoom 9: the codes of the edited zone filled, those other zones hold
// greyed, the rest dashed. A click on one toggles its code (the id before "#").
class ZoneEditCells : public MapPortSource {
 public:
  using CodesFunction = std::function<std::vector<std::string>()>;

  ZoneEditCells(std::shared_ptr<IMapQueries> queries, CodesFunction codes);

  // The holdings of the other zones.
  SharedZoneHoldings Holdings() const { return holdings_.load(); }
  void SetHoldings(SharedZoneHoldings value);

  base::Task<tirsane::maps::MapFeatures> FeaturesInAsync(tirsane::maps::GeoBounds bounds, double zoom,
                                                         base::CancellationToken cancellation) override;

  static constexpr const char* ThisZone = "(this zone)";

 private:
  CodesFunction codes_;
  std::atomic<SharedZoneHoldings> holdings_;
};

}  // namespace modules::haulvane
