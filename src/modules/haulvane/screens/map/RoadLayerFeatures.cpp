/*
 * Turns the visible map area into drawable features for the one layer kind set at construction.
 * Below the layer's zoom it answers at once with nothing; otherwise it asks the port, waits, and
 * converts the records that came back.
 */
#include "modules/haulvane/screens/map/RoadLayerFeatures.h"

#include "modules/haulvane/screens/map/MapFeatureBuilder.h"

namespace modules::haulvane {

using tirsane::maps::MapFeatures;

base::Task<MapFeatures> RoadLayerFeatures::FeaturesInAsync(tirsane::maps::GeoBounds bounds, double zoom,
                                                           base::CancellationToken cancellation) {
  if (zoom < minZoom_) co_return MapFeatureBuilder::NoFeatures();
  auto keep = Keep();
  auto asking = Queries()->RoadLayerAsync(kind_, MapFeatureBuilder::Viewport(bounds),
                                          MapFeatureBuilder::WholeZoom(zoom), cancellation);
  auto records = co_await asking.ConfigureAwait(false);
  MapFeatures out;
  if (!records) co_return out;
  for (const auto& record : *records) {
    // Null entries are dropped; the rest keep the port's order.
    if (!record) continue;
    for (const auto& feature : MapFeatureBuilder::From(&*record, shape_, fallback_, dash_))
      out.push_back(feature);
  }
  co_return out;
}

}  // namespace modules::haulvane
