/*
 * Fetches water bodies in view and turns them into filled polygons with a name and a kind. The
 * zoom gate comes first, then the port call, then one pass over the records that skips null ones.
 * A body without a name is still drawn, with its texts falling back to the kind.
 */
#include "modules/haulvane/screens/map/WaterFeatures.h"

#include "modules/haulvane/screens/map/BuildingFeatures.h"
#include "modules/haulvane/screens/map/MapFeatureBuilder.h"

namespace modules::haulvane {

using tirsane::maps::MapFeatures;
using tirsane::maps::PolygonFeature;

namespace {

const tirsane::maps::PolygonStyle& WaterBodyStyle() {
  static const tirsane::maps::PolygonStyle style{
      tirsane::maps::MapTone::Water, 1.0f, tirsane::maps::MapTone::None, 1.0f, 0.0f, nullptr, false};
  return style;
}

}  // namespace

base::Task<MapFeatures> WaterFeatures::FeaturesInAsync(tirsane::maps::GeoBounds bounds, double zoom,
                                                       base::CancellationToken cancellation) {
  // Inclusive: 8.9 returns nothing without a port call, 9 asks.
  if (zoom < 9) co_return MapFeatureBuilder::NoFeatures();
  auto keep = Keep();
  auto asking = Queries()->WaterAsync(MapFeatureBuilder::Viewport(bounds), MapFeatureBuilder::WholeZoom(zoom),
                                      cancellation);
  auto records = co_await asking.ConfigureAwait(false);
  MapFeatures out;
  if (!records) co_return out;
  for (const auto& record : *records) {
    if (!record) continue;
    const auto props = BuildingFeatures::Properties(record->PropertiesJson.value_or(""));
    const auto name = BuildingFeatures::Present(props, "name");
    // Has a fallback, so the tooltip and the card have a word to show even for a record without
    // properties.
    const std::string kind = BuildingFeatures::Present(props, "kind").value_or("water");
    // "Lake Erie" of kind "lake" reads "Lake Erie · lake"; an unnamed one reads just "lake".
    const std::string tooltip = name ? *name + " · " + kind : kind;
    std::vector<tirsane::maps::MapField> fields = {{"Water", name.value_or("—"), false},
                                                   {"Kind", kind, false}};
    // Runs inside this pass of the loop and refers to its locals; the rings are moved into the
    // polygon, not copied.
    auto make = [&](const std::string& id, std::vector<PolygonFeature::Ring> rings) {
      auto polygon = std::make_shared<PolygonFeature>(id, "water", std::move(rings));
      polygon->SetLabel(name);
      polygon->SetTooltip(tooltip);
      polygon->SetFields(fields);
      polygon->SetStyle(WaterBodyStyle());
      return polygon;
    };
    for (const auto& polygon : MapFeatureBuilder::Polygons(&*record, make)) out.push_back(polygon);
  }
  co_return out;
}

}  // namespace modules::haulvane
