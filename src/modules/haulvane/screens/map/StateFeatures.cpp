/*
 * Fetches the states in view and turns each record into outline polygons that share one style.
 * Unlike its sibling sources it has no zoom gate, so each call reaches the port. Text is worked
 * out once per record and then stamped on each polygon built from it.
 */
#include "modules/haulvane/screens/map/StateFeatures.h"

#include "modules/haulvane/screens/map/BuildingFeatures.h"
#include "modules/haulvane/screens/map/MapFeatureBuilder.h"

namespace modules::haulvane {

using tirsane::maps::MapFeatures;
using tirsane::maps::PolygonFeature;

namespace {

const tirsane::maps::PolygonStyle& StateLineStyle() {
  // Built on the first call and shared by reference afterwards, so no polygon needs a style of its
  // own.
  static const tirsane::maps::PolygonStyle style{
      tirsane::maps::MapTone::None, 1.0f, tirsane::maps::MapTone::TextMuted, 0.9f, 1.4f, nullptr, false};
  return style;
}

}  // namespace

base::Task<MapFeatures> StateFeatures::FeaturesInAsync(tirsane::maps::GeoBounds bounds, double zoom,
                                                       base::CancellationToken cancellation) {
  auto keep = Keep();
  auto asking = Queries()->StatesAsync(MapFeatureBuilder::Viewport(bounds),
                                       MapFeatureBuilder::WholeZoom(zoom), cancellation);
  auto records = co_await asking.ConfigureAwait(false);
  MapFeatures out;
  if (!records) co_return out;
  for (const auto& record : *records) {
    if (!record) continue;
    const auto props = BuildingFeatures::Properties(record->PropertiesJson.value_or(""));
    const std::string name = record->Name.value_or("");
    const auto code = BuildingFeatures::Present(props, "state");
    const auto found = BuildingFeatures::Found(props, "state");
    // The id stands in just when the name is absent; a name that is present but empty is kept.
    const std::string label = record->Name ? *record->Name : record->Id.value_or("");
    // Name "Ohio" with code "OH" reads "Ohio · OH"; without a code it is the name alone.
    const std::string tooltip = code ? name + " · " + *code : name;
    std::vector<tirsane::maps::MapField> fields = {{"State", record->Name.value_or("—"), false},
                                                   {"Code", found.value_or("—"), true}};
    // Captures this record's locals by reference, so it must not be kept beyond the current pass
    // of the loop.
    auto make = [&](const std::string& id, std::vector<PolygonFeature::Ring> rings) {
      auto polygon = std::make_shared<PolygonFeature>(id, "state", std::move(rings));
      polygon->SetLabel(label);
      polygon->SetTooltip(tooltip);
      polygon->SetFields(fields);
      polygon->SetStyle(StateLineStyle());
      return polygon;
    };
    for (const auto& polygon : MapFeatureBuilder::Polygons(&*record, make)) out.push_back(polygon);
  }
  co_return out;
}

}  // namespace modules::haulvane
