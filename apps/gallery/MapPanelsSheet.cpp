/*
 * Draws a map's layer panel, expanded and collapsed, and a warnings strip onto one page per theme.
 * No scene is involved: the page updates, lays out and draws the elements itself. Each panel is
 * filled from a map that gets four sample layers but is never drawn, as it serves purely as the
 * panel's data. The theme is switched before the elements are made and restored after saving.
 */
#include <memory>
#include <string>
#include <vector>

#include "Sheet.h"
#include "SheetWarnings.h"
#include "tirsane/maps/IMapWarnings.h"
#include "tirsane/maps/LayerPanel.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/maps/MapWarningsStrip.h"
#include "tirsane/maps/PointFeature.h"
#include "tirsane/theme/Theme.h"

namespace gallery {
namespace {

using namespace tirsane;
using namespace tirsane::maps;

// Builds a layer with the given number of features, registers it with the map and returns it for
// further settings. The features exist to be counted, so they all sit at the map's centre; with id
// "zones" and 3 features they are named zones0, zones1 and zones2.
std::shared_ptr<PointLayer> Layer(MapView& map, std::string id, std::string label, int features,
                                  std::vector<MapLegendRow> legend) {
  MapFeatures list;
  for (int i = 0; i < features; ++i)
    list.push_back(std::make_shared<PointFeature>(id + std::to_string(i), "pin", map.Center()));
  auto layer = std::make_shared<PointLayer>(id, std::make_shared<MapFeatureList>(list));
  layer->Label = std::move(label);
  layer->Legend = std::move(legend);
  map.Layers().push_back(layer);
  // The result is dropped. The map is never drawn on this page, so its features are asked for
  // explicitly here.
  map.FeaturesOf(layer);
  return layer;
}

// Adds four layers to the map it is given, so each call needs a map of its own; a second call on
// the same one would leave it with eight.
std::shared_ptr<LayerPanel> Panel(const std::shared_ptr<MapView>& map, float left, float height) {
  auto panel = std::make_shared<LayerPanel>();
  panel->SetMap(map);
  panel->SetBounds(gfx::Rect::FromXYWH(left, 44, 340, height));
  // Together the legends cover the glyph kinds the page is meant to show, and the layers hold 3,
  // 1, 0 and 2 features, so a count of zero appears too.
  auto zones = Layer(*map, "zones", "Service zones", 3,
                     {{MapLegendGlyph::Swatch, MapTone::Accent, "Assigned"},
                      {MapLegendGlyph::Hatch, MapTone::StatusFail, "Held by two zones"},
                      {MapLegendGlyph::Square, MapTone::StatusNew, "Proposed"}});
  zones->Source = "Install zones";
  auto roads = Layer(*map, "roads", "Haul roads", 1,
                     {{MapLegendGlyph::Line, MapTone::StatusNew, "Truck route"},
                      {MapLegendGlyph::DottedLine, MapTone::TextMuted, "Seasonal"}});
  auto yards = Layer(*map, "yards", "Yards and gates", 0,
                     {{MapLegendGlyph::Dot, MapTone::StatusPass, "Open"},
                      {MapLegendGlyph::HollowDot, MapTone::TextMuted, "Closed"},
                      {MapLegendGlyph::DashedDot, MapTone::StatusWarnText, "Unverified"},
                      {MapLegendGlyph::Diamond, MapTone::StatusMismatch, "Weigh station"},
                      {MapLegendGlyph::None, MapTone::None, "Gates without hours show no pin"}});
  yards->Source = "Reference data, March";
  auto hidden = Layer(*map, "permits", "Permits", 2, {{MapLegendGlyph::Dot, MapTone::Accent, "Granted"}});
  // Gives the list one layer that is switched off.
  hidden->IsVisible = false;
  auto section = panel->AddSection("Operations", {zones, roads, yards, hidden});
  // Static because the two callbacks outlive this call and need no capture to reach it. The panels
  // made here all share the one flag, so toggling it through one would show in the others.
  static bool labels = true;
  panel->AddOption(
      section, "Show zone labels", [] { return labels; }, [](bool on) { labels = on; });
  // Null for both sources gives the basemap section without sources.
  panel->AddBasemapSection(nullptr, nullptr, "Basemap");
  return panel;
}

// Takes the place of a scene's frame loop. Layout follows Update in each round, so whatever an
// update changes is laid out before the next, and three rounds let such changes settle ahead of
// drawing.
void Settle(UiElement& element) {
  for (int i = 0; i < 3; ++i) {
    element.Update(1);
    element.Layout();
  }
}

void MapPanelsPage(const std::string& outDir, bool light) {
  auto saved = Theme::Current();
  Theme::SetCurrent(light ? ThemeData::Light() : ThemeData::Dark());
  // Read after the switch, so the sheet's colours match the theme the elements draw with.
  const auto theme = Theme::Current();
  Sheet sheet(1100, 1000, theme->Colors.AppBackground, theme->Colors.Text);
  sheet.Label(
      "Layer panel: basemap without sources, legends of every glyph with counts, an option row; collapsed",
      10, 12, 14, std::nullopt, false, true);
  auto map = std::make_shared<MapView>();
  map->SetBounds(gfx::Rect::FromXYWH(0, 0, 1200, 800));
  auto panel = Panel(map, 10, 940);
  Settle(*panel);
  panel->Draw(sheet.Canvas());

  // A separate map keeps these layers apart from those of the expanded panel.
  auto collapsed = Panel(std::make_shared<MapView>(), 370, 300);
  // Set before Settle, so the long update steps carry the panel into its collapsed form before it
  // is drawn.
  collapsed->SetIsCollapsed(true);
  Settle(*collapsed);
  collapsed->Draw(sheet.Canvas());

  sheet.Label("Warnings strip: three warnings with a note", 430, 44, 14, std::nullopt, false, true);
  auto strip = std::make_shared<MapWarningsStrip>();
  strip->SetSource(std::make_shared<SheetWarnings>());
  strip->SetTitle("Service areas");
  strip->SetSummary("14 zones · 212 zips");
  strip->SetProvenance("checked 09:40");
  strip->SetNote("Warnings come from the install's last check of the zone assignments.");
  // The height is given as 0 and Layout then sizes the strip, so Layout has to run before Draw.
  strip->SetBounds(gfx::Rect::FromXYWH(430, 72, 640, 0));
  strip->Layout();
  strip->Draw(sheet.Canvas());
  sheet.Save(outDir, light ? "map-panels-light.png" : "map-panels-dark.png");
  Theme::SetCurrent(saved);
}

void MapPanelsSheets(const std::string& outDir) {
  MapPanelsPage(outDir, false);
  MapPanelsPage(outDir, true);
}

const SheetRegistration registered("map-panels", &MapPanelsSheets);

}  // namespace
}  // namespace gallery
