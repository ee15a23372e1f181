/*
 * Fetches the postal-code areas of a viewport through the map port and turns each record into
 * labelled polygons. Null records are skipped, and a null list gives no features.
 */
#include "modules/haulvane/screens/map/PostalCodeFeatures.h"

#include "modules/haulvane/screens/map/MapFeatureBuilder.h"

namespace modules::haulvane {

using tirsane::maps::MapFeatures;
using tirsane::maps::PolygonFeature;

namespace {

// Built on the first call and shared by every polygon; C++ initialises a local static once even
// when fetches run on several threads.
const tirsane::maps::PolygonStyle& PostalAreaStyle() {
  static const tirsane::maps::PolygonStyle style{
      tirsane::maps::MapTone::None,    1.0f, tirsane::maps::MapTone::TextMuted, 0.7f, 0.8f,
      tirsane::maps::MakeDash({3, 3}), false};
  return style;
}

}  // namespace

base::Task<MapFeatures> PostalCodeFeatures::FeaturesInAsync(tirsane::maps::GeoBounds bounds, double zoom,
                                                            base::CancellationToken cancellation) {
  // Below 9 the port is not asked at all: 8.9 returns here.
  if (zoom < 9) co_return MapFeatureBuilder::NoFeatures();
  auto keep = Keep();
  auto asking = Queries()->ZctasAsync(MapFeatureBuilder::Viewport(bounds), MapFeatureBuilder::WholeZoom(zoom),
                                      cancellation);
  // May resume on another thread, which suits the rest because it works on locals alone.
  auto records = co_await asking.ConfigureAwait(false);
  MapFeatures out;
  if (!records) co_return out;
  for (const auto& record : *records) {
    if (!record) continue;
    const std::string code = record->Id.value_or("");
    std::vector<tirsane::maps::MapField> fields = {{"Postal code", code, true}};
    // Runs for each polygon of the record, so separate parts carry the same code, tooltip and
    // fields.
    auto make = [&](const std::string& id, std::vector<PolygonFeature::Ring> rings) {
      auto polygon = std::make_shared<PolygonFeature>(id, "postal", std::move(rings));
      polygon->SetLabel(code);
      polygon->SetMono(true);
      polygon->SetTooltip("ZCTA " + code);
      polygon->SetFields(fields);
      polygon->SetStyle(PostalAreaStyle());
      return polygon;
    };
    for (const auto& polygon : MapFeatureBuilder::Polygons(&*record, make)) out.push_back(polygon);
  }
  co_return out;
}

}  // namespace modules::haulvane
