/*
 * Draws each postal-code cell in view for the zone editor, styled by who holds it. Two inputs meet
 * here: the edited zone's codes, taken from a callback before the port call, and the other zones'
 * holdings, read from an atomic pointer after it. Each record's id is looked up in both, and the
 * result decides style, tooltip and holder list.
 */
#include "modules/haulvane/screens/map/ZoneEditCells.h"

#include <unordered_set>

#include "modules/haulvane/screens/map/MapFeatureBuilder.h"

namespace modules::haulvane {

using tirsane::maps::MapFeatures;
using tirsane::maps::MapTone;
using tirsane::maps::PolygonFeature;
using tirsane::maps::PolygonStyle;

namespace {

const PolygonStyle& EditCellInZone() {
  static const PolygonStyle style{MapTone::Accent, 0.45f, MapTone::Accent, 0.9f, 0.7f, nullptr, false};
  return style;
}

const PolygonStyle& EditCellHeldElsewhere() {
  static const PolygonStyle style{MapTone::TextMuted, 0.18f, MapTone::TextMuted, 0.6f, 0.7f, nullptr, false};
  return style;
}

const PolygonStyle& EditCellUnheld() {
  // The only one of the three styles with a dash, which marks cells that no zone holds.
  static const PolygonStyle style{
      MapTone::None, 1.0f, MapTone::TextMuted, 0.5f, 0.7f, tirsane::maps::MakeDash({2, 2}), false};
  return style;
}

}  // namespace

ZoneEditCells::ZoneEditCells(std::shared_ptr<IMapQueries> queries, CodesFunction codes)
    : MapPortSource(std::move(queries)),
      codes_(std::move(codes)),
      holdings_(std::make_shared<const ZoneHoldingsTable>()) {
  // Refused here because the fetch calls the function without testing it. The test has to read the
  // member, since the parameter has been moved from by now.
  if (!codes_) throw base::ArgumentNullException("codes");
}

void ZoneEditCells::SetHoldings(SharedZoneHoldings value) {
  // The stored pointer is never null: the fetch dereferences it unchecked, so null becomes an
  // empty table.
  holdings_.store(value ? std::move(value) : std::make_shared<const ZoneHoldingsTable>());
}

base::Task<MapFeatures> ZoneEditCells::FeaturesInAsync(tirsane::maps::GeoBounds bounds, double zoom,
                                                       base::CancellationToken cancellation) {
  if (zoom < 9) co_return MapFeatureBuilder::NoFeatures();
  auto keep = Keep();
  // The editor's token list lives on the frame thread: read it here, before the call leaves it.
  const std::vector<std::string> codeList = codes_();
  // A set, as each record in view is looked up in it. It is a snapshot: codes toggled while the
  // port call is out show at the next fetch.
  const std::unordered_set<std::string> codes(codeList.begin(), codeList.end());
  auto asking = Queries()->ZctasAsync(MapFeatureBuilder::Viewport(bounds), MapFeatureBuilder::WholeZoom(zoom),
                                      cancellation);
  auto records = co_await asking.ConfigureAwait(false);
  // Loaded once for the whole pass, so all cells are judged by the same table even if another is
  // stored meanwhile.
  const SharedZoneHoldings holdings = holdings_.load();
  MapFeatures out;
  if (!records) co_return out;
  for (const auto& record : *records) {
    if (!record) continue;
    const std::string code = record->Id.value_or("");
    auto held = holdings->find(code);
    const std::vector<ZoneHolding>* others = held == holdings->end() ? nullptr : &held->second;
    const bool inZone = codes.contains(code);
    std::vector<std::string> holderList;
    std::string names;
    if (others)
      for (const auto& holding : *others) {
        names += (holderList.empty() ? "" : ", ") + holding.ZoneName.value_or("");
        holderList.push_back(holding.ZoneId.value_or(""));
      }
    // Must be taken before this zone's own entry is added, or a cell held by the edited zone alone
    // would read "also in" with no name after it.
    const bool hasOthers = !holderList.empty();
    if (inZone) holderList.emplace_back(ThisZone);
    // Code 43004 held by North and also in the edited zone reads "43004 · also in North", and its
    // holders are North's id followed by "(this zone)".
    const std::string tooltip = hasOthers ? code + " · also in " + names : code;
    // Membership in the edited zone wins over other holders, so a cell held by both gets the
    // in-zone fill.
    const PolygonStyle& style = inZone      ? EditCellInZone()
                                : hasOthers ? EditCellHeldElsewhere()
                                            : EditCellUnheld();
    auto make = [&](const std::string& id, std::vector<PolygonFeature::Ring> rings) {
      auto polygon = std::make_shared<PolygonFeature>(id, "zcta", std::move(rings));
      polygon->SetLabel(code);
      polygon->SetTooltip(tooltip);
      polygon->SetHolders(holderList);
      polygon->SetStyle(style);
      return polygon;
    };
    for (const auto& polygon : MapFeatureBuilder::Polygons(&*record, make)) out.push_back(polygon);
  }
  co_return out;
}

}  // namespace modules::haulvane
