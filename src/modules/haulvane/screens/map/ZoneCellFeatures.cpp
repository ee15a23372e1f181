/*
 * Draws the postal-code cells that appear in a swappable table of zone holdings. A fetch asks the
 * port for the cells in view, then matches each record's id against the table and drops those not
 * found. The table is shared between the setter and running fetches through an atomic pointer, and
 * is replaced whole, never edited in place.
 */
#include "modules/haulvane/screens/map/ZoneCellFeatures.h"

#include "modules/haulvane/screens/map/MapFeatureBuilder.h"

namespace modules::haulvane {

using tirsane::maps::MapFeatures;
using tirsane::maps::PolygonFeature;

namespace {

const tirsane::maps::PolygonStyle& HeldCellStyle() {
  static const tirsane::maps::PolygonStyle style{
      tirsane::maps::MapTone::Accent, 0.3f, tirsane::maps::MapTone::Accent, 0.9f, 0.7f, nullptr, false};
  return style;
}

}  // namespace

// Starts with an empty table, not a null pointer, because the fetch dereferences it without a
// check.
ZoneCellFeatures::ZoneCellFeatures(std::shared_ptr<IMapQueries> queries)
    : MapPortSource(std::move(queries)), holdings_(std::make_shared<const ZoneHoldingsTable>()) {}

void ZoneCellFeatures::SetHoldings(SharedZoneHoldings value) {
  // Null is turned into an empty table to keep that rule. A fetch that has already loaded the old
  // table holds its own reference, so the swap does not pull it away.
  holdings_.store(value ? std::move(value) : std::make_shared<const ZoneHoldingsTable>());
}

base::Task<MapFeatures> ZoneCellFeatures::FeaturesInAsync(tirsane::maps::GeoBounds bounds, double zoom,
                                                          base::CancellationToken cancellation) {
  // With nothing held, no cell could match, so the port call is skipped.
  if (holdings_.load()->empty() || zoom < 8) co_return MapFeatureBuilder::NoFeatures();
  auto keep = Keep();
  auto asking = Queries()->ZctasAsync(MapFeatureBuilder::Viewport(bounds), MapFeatureBuilder::WholeZoom(zoom),
                                      cancellation);
  auto records = co_await asking.ConfigureAwait(false);
  // Read after the answer: a table swapped in while the call was out is the one shown.
  const SharedZoneHoldings holdings = holdings_.load();
  MapFeatures out;
  if (!records) co_return out;
  for (const auto& record : *records) {
    if (!record) continue;
    const std::string code = record->Id.value_or("");
    auto held = holdings->find(code);
    // Unheld cells are left out here, whereas the zone editor draws them dashed.
    if (held == holdings->end()) continue;
    std::string tooltipNames;
    std::string fieldNames;
    std::vector<std::string> holders;
    for (const auto& holding : held->second) {
      const std::string name = holding.ZoneName.value_or("");
      // The holders list grows at the end of each pass, so it is empty only for the first name,
      // which gets no separator. Zones North and South give "North · South" in the tooltip and
      // "North, South" on the card.
      tooltipNames += (holders.empty() ? "" : " · ") + name;
      fieldNames += (holders.empty() ? "" : ", ") + name;
      holders.push_back(holding.ZoneId.value_or(""));
    }
    std::vector<tirsane::maps::MapField> fields = {{"ZCTA", code, true}, {"Held by", fieldNames, false}};
    auto make = [&](const std::string& id, std::vector<PolygonFeature::Ring> rings) {
      auto polygon = std::make_shared<PolygonFeature>(id, "zcta", std::move(rings));
      polygon->SetLabel(code);
      polygon->SetTooltip(code + " · held by " + tooltipNames);
      polygon->SetFields(fields);
      polygon->SetHolders(holders);
      polygon->SetStyle(HeldCellStyle());
      return polygon;
    };
    for (const auto& polygon : MapFeatureBuilder::Polygons(&*record, make)) out.push_back(polygon);
  }
  co_return out;
}

}  // namespace modules::haulvane
