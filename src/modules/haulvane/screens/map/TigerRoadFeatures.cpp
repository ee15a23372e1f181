/*
 * Fetches the roads of one class and turns them into styled lines. The same class name drives the
 * zoom gate, the port query and the texts, while the line style is the one passed in at
 * construction. The static lookups map a class to its look and zooms, and share one convention: a
 * name that is neither primary nor secondary falls to the last case.
 */
#include "modules/haulvane/screens/map/TigerRoadFeatures.h"

#include "modules/haulvane/screens/map/BuildingFeatures.h"
#include "modules/haulvane/screens/map/MapFeatureBuilder.h"

namespace modules::haulvane {

using tirsane::maps::LineFeature;
using tirsane::maps::LineStyle;
using tirsane::maps::MapFeatures;
using tirsane::maps::MapTone;

base::Task<MapFeatures> TigerRoadFeatures::FeaturesInAsync(tirsane::maps::GeoBounds bounds, double zoom,
                                                           base::CancellationToken cancellation) {
  // Checked before the port is asked, so a class that is too dense for the zoom costs no call.
  if (zoom < MinZoomFor(roadClass_)) co_return MapFeatureBuilder::NoFeatures();
  auto keep = Keep();
  auto asking = Queries()->RoadsAsync(roadClass_, MapFeatureBuilder::Viewport(bounds),
                                      MapFeatureBuilder::WholeZoom(zoom), cancellation);
  auto records = co_await asking.ConfigureAwait(false);
  MapFeatures out;
  if (!records) co_return out;
  for (const auto& record : *records) {
    if (!record) continue;
    const auto props = BuildingFeatures::Properties(record->PropertiesJson.value_or(""));
    // When absent, the line gets no label, the card shows a dash, and the tooltip falls back to
    // the class, such as "primary road".
    const auto name = BuildingFeatures::Present(props, "name");
    std::vector<tirsane::maps::MapField> fields = {
        {"Road", name.value_or("—"), false},
        {"Class", roadClass_, false},
        {"Route type", BuildingFeatures::Present(props, "rttyp").value_or("—"), false}};
    const std::string tooltip = name ? *name : roadClass_ + " road";
    // One record can yield several lines; each gets the same label, tooltip, fields and style.
    auto make = [&](const std::string& id, std::vector<tirsane::maps::GeoPoint> path) {
      auto line = std::make_shared<LineFeature>(id, "road", std::move(path));
      line->SetLabel(name);
      line->SetTooltip(tooltip);
      line->SetFields(fields);
      line->SetStyle(style_);
      return line;
    };
    for (const auto& line : MapFeatureBuilder::Lines(&*record, make)) out.push_back(line);
  }
  co_return out;
}

// The tone, opacity and both widths step down from primary to the default, so larger roads stand
// out.
LineStyle TigerRoadFeatures::StyleFor(const std::string& roadClass) {
  LineStyle style;
  if (roadClass == "primary") {
    style.Stroke = MapTone::Text;
    style.Opacity = 0.75f;
    style.Width = 1.3f;
    style.WidthFromZoom10 = 2.4f;
  } else if (roadClass == "secondary") {
    style.Stroke = MapTone::TextMuted;
    style.Opacity = 0.7f;
    style.Width = 1.0f;
    style.WidthFromZoom10 = 1.7f;
  } else {
    style.Stroke = MapTone::TextDisabled;
    style.Opacity = 0.6f;
    style.Width = 0.8f;
    style.WidthFromZoom10 = 1.1f;
  }
  return style;
}

// Inclusive lower bounds: primary roads are asked for from zoom 7 itself, but not at 6.9.
double TigerRoadFeatures::MinZoomFor(const std::string& roadClass) {
  if (roadClass == "primary") return 7;
  if (roadClass == "secondary") return 10;
  return 13;
}

// Two levels above MinZoomFor in each case (7 and 9, 10 and 12, 13 and 15), so lines appear before
// their names. Change the two together to keep that gap.
double TigerRoadFeatures::LabelMinZoomFor(const std::string& roadClass) {
  if (roadClass == "primary") return 9;
  if (roadClass == "secondary") return 12;
  return 15;
}

}  // namespace modules::haulvane
