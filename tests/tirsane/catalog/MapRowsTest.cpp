/*
 * Checks the map controls through their catalogue rows: how writes are clamped or wrapped, what is
 * computed from them, and when events are raised. Targets come from Fresh instead of MakeOwner, so
 * a control is tested with nothing attached to it. The table test covers single reads on new
 * targets. The second test keeps a control over several writes, because it counts notifications
 * and child elements.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CatalogTargets.h"
#include "base/Exceptions.h"
#include "tirsane/catalog/DynamicList.h"
#include "tirsane/catalog/ToolkitControlTable.h"
#include "tirsane/controls/TokenBox.h"
#include "tirsane/maps/GeoPoint.h"
#include "tirsane/maps/LayerPanel.h"
#include "tirsane/maps/MapFeatureRef.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/maps/NullTileSource.h"
#include "tirsane/maps/StreetCamera.h"

namespace tirsane {
namespace {

using testing::Enum;
using testing::Get;
using testing::Set;

// A control straight from its catalogue factory, with nothing given to it.
DynamicValue Fresh(const std::string& name) {
  // MakeOwner would give a LayerPanel a map and two basemap sources. Here the panel stays as its
  // factory made it, which the cases without a map need.
  for (const auto& row : ToolkitControlTable::Controls())
    if (row.Name == name) return DynamicValue::Reference(row.Factory());
  return {};
}

// Gives 0 for a value that is no list as well as for an empty list.
std::size_t Count(const DynamicValue& list) {
  return list.AsList() ? (*list.AsList())->Count() : 0;
}

// Writes through the rows of the map controls, then one read, as the map controls define them.
TEST(MapRows, SetterEffectsAndComputedReads) {
  // Bearing 400 is put into the camera itself. Written as a whole, the camera keeps it, while the
  // Bearing property wraps what it is given.
  maps::StreetCamera wide;
  wide.Bearing = 400;
  maps::StreetCamera nearSighted;
  nearSighted.FarMetres = 10;
  // Zoom 25 stops at 20, and a centre of 90, 200 stops at the latitude limit of Web Mercator and
  // at longitude 180, so longitude is clamped and not wrapped to -160. Raising MinZoom to 12 does
  // not move the map: Zoom stays 8, below the minimum, and only zooming out is refused. A Bearing
  // of -90 wraps to 270, and an EyeMetres of 0 becomes 1.7. LineWeight is held between 0.25 and 4.
  const std::vector<testing::RowCase> cases{
      {"LayerPanel", {}, "Basemap", Enum("MapBasemap", "Off")},
      {"LayerPanel", {}, "BasemapSelector", DynamicValue()},
      {"LayerPanel", {{"IsCollapsed", true}}, "PanelWidth", 36.0f},
      {"MapView", {{"Zoom", 25.0}}, "Zoom", 20.0},
      {"MapView",
       {{"Center", DynamicValue::Boxed(maps::GeoPoint{90, 200})}},
       "Center",
       DynamicValue::Boxed(maps::GeoPoint{85.0511287798066, 180})},
      {"MapView", {{"MinZoom", 12.0}}, "Zoom", 8.0},
      {"MapView", {{"MinZoom", 12.0}}, "CanZoomOut", false},
      {"MapWarningsStrip", {}, "IsShown", false},
      {"MapWarningsStrip", {}, "StripHeight", 0.0f},
      {"MapWarningsStrip", {}, "WorstSeverity", Enum("MapWarningSeverity", "Info")},
      {"MapWarningsStrip", {}, "CountText", "0 warnings"},
      {"MapWarningsStrip", {{"Many", "notes"}}, "CountText", "0 notes"},
      {"StreetView", {{"Bearing", -90.0}}, "Bearing", 270.0},
      {"StreetView", {{"Pitch", 120.0}}, "Pitch", 90.0},
      {"StreetView", {{"EyeMetres", 0.0}}, "EyeMetres", 1.7},
      {"StreetView", {{"LineWeight", 10.0f}}, "LineWeight", 4.0f},
      {"StreetView", {{"LineWeight", 0.0f}}, "LineWeight", 0.25f},
      {"StreetView", {{"Camera", DynamicValue::Boxed(wide)}}, "Bearing", 400.0},
  };
  // Passes Fresh in place of the default, so the LayerPanel cases see a panel without a map.
  testing::ExpectReads(cases, &Fresh);

  // A camera that sees less than 20 metres far still gives a pan scale.
  const DynamicValue street = Fresh("StreetView");
  Set(street, "StreetView", "Camera", DynamicValue::Boxed(nearSighted));
  const DynamicValue scale = Get(street, "StreetView", "PanMetresPerPixel");
  const double* metres = scale.TryGet<double>();
  // TryGet gives null when the value holds another type, so this must stop the test before the
  // pointer is read.
  ASSERT_NE(metres, nullptr);
  // Rules out infinity and NaN as well as zero, any of which would make a drag move the camera
  // wrongly or not at all.
  EXPECT_TRUE(std::isfinite(*metres) && *metres > 0) << *metres;
}

TEST(MapRows, NotificationsAndParts) {
  // A panel without a map offers no basemap and refuses to switch one.
  const DynamicValue panel = Fresh("LayerPanel");
  EXPECT_EQ(Count(Get(panel, "LayerPanel", "BasemapHints")), 0u);
  try {
    Set(panel, "LayerPanel", "Basemap", Enum("MapBasemap", "Streets"));
    ADD_FAILURE() << "switched without a map";
  } catch (const base::InvalidOperationException& e) {
    EXPECT_STREQ(e.what(), "The panel has no map to switch.");
  }
  std::vector<bool> collapsed;
  auto token = panel.AsReference<maps::LayerPanel>()->CollapsedChanged.SubscribeScoped(
      [&](bool value) { collapsed.push_back(value); });
  Set(panel, "LayerPanel", "IsCollapsed", true);
  // The second write repeats the value, so the event is raised once.
  Set(panel, "LayerPanel", "IsCollapsed", true);
  EXPECT_EQ(collapsed, std::vector<bool>{true});

  // The map notifies only real changes; a missing tile source is the empty one.
  const DynamicValue map = Fresh("MapView");
  auto view = map.AsReference<maps::MapView>();
  int viewChanges = 0, selections = 0;
  auto viewToken = view->ViewChanged.SubscribeScoped([&] { ++viewChanges; });
  auto selectionToken = view->SelectionChanged.SubscribeScoped([&](auto) { ++selections; });
  // A new map already stands at zoom 8, so this write changes nothing and must stay silent.
  Set(map, "MapView", "Zoom", 8.0);
  EXPECT_EQ(viewChanges, 0);
  Set(map, "MapView", "SelectedFeature", DynamicValue::Boxed(maps::MapFeatureRef{"z1", "zip"}));
  // A separately built reference with the same fields counts as the same feature: selections are
  // compared by value, and one event remains.
  Set(map, "MapView", "SelectedFeature", DynamicValue::Boxed(maps::MapFeatureRef{"z1", "zip"}));
  EXPECT_EQ(selections, 1);
  Set(map, "MapView", "TileSource", DynamicValue());
  EXPECT_EQ(view->TileSource(), maps::NullTileSource::Instance());
  // At a width of 79 neither zoom button is placed, and both read as an empty rectangle.
  view->SetBounds(gfx::Rect::FromXYWH(0, 0, 79, 300));
  EXPECT_EQ(Get(map, "MapView", "ZoomInButtonBounds"), DynamicValue::Boxed(gfx::Rect{}));
  EXPECT_EQ(Get(map, "MapView", "ZoomOutButtonBounds"), DynamicValue::Boxed(gfx::Rect{}));

  // The picker's token box joins its children once and leaves with the switch.
  const DynamicValue picker = Fresh("PostalCodePicker");
  // Counts anew at each call, since the children change between the checks. The cast also counts
  // classes derived from TokenBox.
  const auto tokenBoxes = [&] {
    std::size_t n = 0;
    for (const auto& child : picker.AsElement()->Children())
      n += dynamic_cast<TokenBox*>(child.get()) != nullptr;
    return n;
  };
  Set(picker, "PostalCodePicker", "ShowSelectedList", true);
  // Switching on twice must not add a second box, so the count stays at one until the switch goes
  // off.
  Set(picker, "PostalCodePicker", "ShowSelectedList", true);
  EXPECT_EQ(tokenBoxes(), 1u);
  Set(picker, "PostalCodePicker", "ShowSelectedList", false);
  EXPECT_EQ(tokenBoxes(), 0u);
}

}  // namespace
}  // namespace tirsane
