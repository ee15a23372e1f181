/*
 * Asks the port for the counties in a map view and returns their polygons, each labelled with its
 * county's name; missing results or records are passed over.
 */
#include "modules/haulvane/screens/map/CountyFeatures.h"

#include "modules/haulvane/screens/map/MapFeatureBuilder.h"

namespace modules::haulvane {

using tirsane::maps::MapFeatures;
using tirsane::maps::PolygonFeature;

base::Task<MapFeatures> CountyFeatures::FeaturesInAsync(tirsane::maps::GeoBounds bounds, double zoom,
                                                        base::CancellationToken cancellation) {
  auto keep = Keep();
  auto asking = Queries()->CountiesAsync(MapFeatureBuilder::Viewport(bounds),
                                         MapFeatureBuilder::WholeZoom(zoom), cancellation);
  auto records = co_await asking.ConfigureAwait(false);
  MapFeatures out;
  if (!records) co_return out;
  for (const auto& record : *records) {
    if (!record) continue;
    // A name of Albany gives Albany County; a record with no name falls back to its id, so id
    // 36001 gives 36001 County.
    const std::string label = (record->Name ? *record->Name : record->Id.value_or("")) + " County";
    auto make = [&](const std::string& id, std::vector<PolygonFeature::Ring> rings) {
      auto polygon = std::make_shared<PolygonFeature>(id, "county", std::move(rings));
      polygon->SetLabel(label);
      return polygon;
    };
    // One record can yield several polygons, and they share the same label.
    for (const auto& polygon : MapFeatureBuilder::Polygons(&*record, make)) out.push_back(polygon);
  }
  co_return out;
}

}  // namespace modules::haulvane
