/*
 * Turns the port's building records for a map view into polygons with a tooltip and three hover
 * fields. FeaturesInAsync flattens each record's JSON through Properties into plain texts, and
 * Present, Found and AddressOf then read those texts to word the card. The geometry goes to
 * MapFeatureBuilder together with a callback that makes a polygon from an id and its rings and
 * gives it that wording and the shared style.
 */
#include "modules/haulvane/screens/map/BuildingFeatures.h"

#include "base/JsonSourceMap.h"
#include "base/JsonValue.h"
#include "base/Text.h"
#include "modules/haulvane/screens/map/MapFeatureBuilder.h"
#include "tirsane/maps/PolygonStyle.h"

namespace modules::haulvane {

using tirsane::maps::MapFeatures;
using tirsane::maps::PolygonFeature;

namespace {

const tirsane::maps::PolygonStyle& BuildingFootprintStyle() {
  static const tirsane::maps::PolygonStyle style{tirsane::maps::MapTone::Border,
                                                 0.85f,
                                                 tirsane::maps::MapTone::TextDisabled,
                                                 0.6f,
                                                 0.5f,
                                                 nullptr,
                                                 false};
  return style;
}

}  // namespace

base::Task<MapFeatures> BuildingFeatures::FeaturesInAsync(tirsane::maps::GeoBounds bounds, double zoom,
                                                          base::CancellationToken cancellation) {
  // Below 15 the port is not asked at all: 14.9 returns no features, 15 goes on.
  if (zoom < 15) co_return MapFeatureBuilder::NoFeatures();
  auto keep = Keep();
  auto asking = Queries()->BuildingsAsync(MapFeatureBuilder::Viewport(bounds),
                                          MapFeatureBuilder::WholeZoom(zoom), cancellation);
  auto records = co_await asking.ConfigureAwait(false);
  MapFeatures out;
  if (!records) co_return out;
  for (const auto& record : *records) {
    if (!record) continue;
    // A properties root that is not an object fails the whole request, not just this record; a
    // record without properties merely gets the fallback wording.
    const PropertyMap props = Properties(record->PropertiesJson.value_or(""));
    const auto height = Present(props, "height_m");
    const std::string heightText = height ? *height + " m" : "height unknown";
    const std::string address = AddressOf(props);
    // With height_m 12.50, address 1 Main St and city Troy this reads 1 Main St, Troy · 12.50 m;
    // without an address or city only the height part is left.
    const std::string tooltip = address.empty() ? heightText : address + " · " + heightText;
    std::vector<tirsane::maps::MapField> fields = {
        {"Height", heightText, false},
        {"Occupancy", Found(props, "occupancy").value_or("—"), false},
        {"Address", address.empty() ? "—" : address, false}};
    // Captures this record's wording by reference, so it has to run within this pass of the loop.
    auto make = [&](const std::string& id, std::vector<PolygonFeature::Ring> rings) {
      auto polygon = std::make_shared<PolygonFeature>(id, "building", std::move(rings));
      polygon->SetTooltip(tooltip);
      polygon->SetFields(fields);
      polygon->SetStyle(BuildingFootprintStyle());
      return polygon;
    };
    for (const auto& polygon : MapFeatureBuilder::Polygons(&*record, make)) out.push_back(polygon);
  }
  co_return out;
}

BuildingFeatures::PropertyMap BuildingFeatures::Properties(std::string_view json) {
  PropertyMap props;
  if (base::IsBlank(json)) return props;
  // The source map keeps the text each value was written as, so 2.50 stays "2.50" and an object is
  // quoted as it came; it is released on return, also when the root is not an object.
  const base::JsonSourceMap document = base::JsonSourceMap::Parse(json);
  for (const auto& member : document.Root().Members()) {
    std::string text;
    switch (member.Value.Kind()) {
      case base::JsonValueKind::String:
        text = std::string(member.Value.GetString());
        break;
      case base::JsonValueKind::Null:
        break;
      default:
        text = std::string(document.TextOf(member.Value));
        break;
    }
    // A repeated member name keeps its last value; a null is stored as empty text, so Found sees
    // it and Present does not.
    props.insert_or_assign(std::string(member.Name), std::move(text));
  }
  return props;
}

std::optional<std::string> BuildingFeatures::Present(const PropertyMap& props, const std::string& name) {
  auto it = props.find(name);
  if (it == props.end() || it->second.empty()) return std::nullopt;
  return it->second;
}

std::optional<std::string> BuildingFeatures::Found(const PropertyMap& props, const std::string& name) {
  auto it = props.find(name);
  if (it == props.end()) return std::nullopt;
  return it->second;
}

std::string BuildingFeatures::AddressOf(const PropertyMap& props) {
  const auto address = Present(props, "address");
  const auto city = Present(props, "city");
  if (address && city) return *address + ", " + *city;
  // With one part missing there is no comma: city Troy alone gives Troy.
  return address ? *address : city.value_or("");
}

}  // namespace modules::haulvane
