/*
 * Exercises the LayerPanel beside a MapView: its basemap selector, option switches, layer rows,
 * collapsing and header button. State flows both ways. A choice in the panel writes to the map or
 * layer at once, while a change made elsewhere reaches the panel's controls when Update runs.
 * Sizes and positions are read after Layout, so the tests call Update, then Layout, before they
 * measure a row whose content changed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "MapTestSources.h"
#include "base/Exceptions.h"
#include "tirsane/controls/Expander.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/layout/ScrollView.h"
#include "tirsane/layout/StackPanel.h"
#include "tirsane/maps/LayerPanel.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/maps/PointFeature.h"
#include "tirsane/maps/RasterTileLayer.h"
#include "tirsane/scene/UiElementTestApi.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane::maps {
namespace {

// A tile source that never answers and counts how often a layer asks how many fetches it allows, which
// the layer does once on every reset.
class CountingTiles : public ITileSource {
 public:
  explicit CountingTiles(std::string id) : id_(std::move(id)) {}
  std::string Id() const override { return id_; }
  std::optional<std::string> Attribution() const override { return std::nullopt; }
  int MinZoom() const override { return 0; }
  int MaxZoom() const override { return 19; }
  // The call itself is what gets counted, so a test can tell whether a source was set anew or left
  // alone.
  int MaxConcurrentFetches() const override {
    ++Resets;
    return 2;
  }
  // Finishes without a tile, so the tests need no image data.
  base::Task<std::optional<TileBytes>> FetchAsync(TileCoord, base::CancellationToken) override {
    co_return std::nullopt;
  }
  // Mutable because the counting happens inside a const getter.
  mutable int Resets = 0;

 private:
  std::string id_;
};

// Catches only the type named by the caller; an exception of another type passes through and fails
// the test, so the type is checked along with the text.
template <class E>
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const E& e) {
    return e.what();
  }
  return "(nothing thrown)";
}

class PanelTest : public ::testing::Test {
 protected:
  // The panel covers the right end of the map, 860 + 340 = 1200. It is not yet tied to the map: a
  // test that needs the link calls SetMap itself.
  PanelTest() {
    map->SetBounds(gfx::Rect::FromXYWH(0, 0, 1200, 800));
    panel->SetBounds(gfx::Rect::FromXYWH(860, 0, 340, 800));
  }
  // Every feature sits at the map's centre, which keeps them all in view, so the number in view
  // equals the number asked for.
  std::shared_ptr<PointLayer> Pins(int count) {
    MapFeatures features;
    for (int i = 0; i < count; ++i)
      features.push_back(std::make_shared<PointFeature>("p" + std::to_string(i), "yard", map->Center()));
    return std::make_shared<PointLayer>("pins", std::make_shared<MapFeatureList>(features));
  }

  tirsane::testing::ThemeScope theme;
  std::shared_ptr<MapView> map = std::make_shared<MapView>();
  std::shared_ptr<LayerPanel> panel = std::make_shared<LayerPanel>();
  std::shared_ptr<CountingTiles> streets = std::make_shared<CountingTiles>("streets");
  std::shared_ptr<CountingTiles> aerials = std::make_shared<CountingTiles>("aerials");
};

TEST_F(PanelTest, BasemapHintsNameTheMissingSources) {
  // A panel without a basemap section has no hints and no selector, and reports Off.
  EXPECT_TRUE(panel->BasemapHints().empty());
  EXPECT_EQ(panel->BasemapSelector(), nullptr);
  EXPECT_EQ(panel->Basemap(), MapBasemap::Off);
  struct Case {
    bool Streets, Aerials;
    std::vector<std::string> Hints;
  } cases[] = {{false, true, {"No street tiles yet"}},
               {true, false, {"No aerial tiles yet"}},
               {false, false, {"No street tiles yet", "No aerial tiles yet"}},
               {true, true, {}}};
  for (const Case& c : cases) {
    // A new panel for each case, because a panel accepts one basemap section and throws on a
    // second.
    LayerPanel fresh;
    fresh.AddBasemapSection(c.Streets ? streets : nullptr, c.Aerials ? aerials : nullptr, "Basemap");
    EXPECT_EQ(fresh.BasemapHints(), c.Hints);
  }
}

TEST_F(PanelTest, BasemapRowWithoutSourcesDisablesTheirSegments) {
  panel->AddBasemapSection(nullptr, nullptr, "Basemap");
  // Two passes, so that the height checked below comes from a settled layout.
  panel->Layout();
  panel->Layout();
  const auto selector = panel->BasemapSelector();
  ASSERT_NE(selector, nullptr);
  EXPECT_EQ(selector->Items(), (std::vector<std::string>{"Off", "Streets", "Aerials"}));
  EXPECT_EQ(selector->DisabledSegments(), (std::set<std::string>{"Streets", "Aerials"}));
  // Segment 0 is Off, which needs no source and so stays available.
  EXPECT_TRUE(selector->IsSegmentEnabled(0));
  EXPECT_EQ(selector->Parent()->Bounds().Height(), 74);
  EXPECT_EQ(MessageOf<base::InvalidOperationException>(
                [&] { panel->AddBasemapSection(streets, aerials, "Again"); }),
            "The panel already has a basemap section.");
  // Without a map, choosing a segment changes nothing instead of failing.
  selector->SetSelectedIndex(1);
  panel->Update(0);
  EXPECT_EQ(selector->SelectedIndex(), 0);
}

TEST_F(PanelTest, BasemapSwitchesTheMapsTileLayer) {
  // Even switching to Off needs a map; the missing map is reported as an error and not ignored.
  EXPECT_EQ(MessageOf<base::InvalidOperationException>([&] { panel->SetBasemap(MapBasemap::Off); }),
            "The panel has no map to switch.");
  panel->SetMap(map);
  panel->AddBasemapSection(streets, nullptr, "Basemap");
  // Now the map is there, but the section was added with a null aerial source, so this switch has
  // nothing to show and throws.
  EXPECT_EQ(MessageOf<base::InvalidOperationException>([&] { panel->SetBasemap(MapBasemap::Aerials); }),
            "No Aerials source was given to the panel.");
  RasterTileLayer& tiles = map->Tiles();

  panel->SetBasemap(MapBasemap::Streets);
  EXPECT_EQ(tiles.Source(), streets);
  EXPECT_EQ(tiles.Style(), RasterTileStyle::Streets);
  EXPECT_EQ(panel->Basemap(), MapBasemap::Streets);
  // Setting the source resets the layer once; this is the baseline for the repeat below.
  EXPECT_EQ(streets->Resets, 1);
  // The same value again keeps the tiles but puts the style back.
  tiles.SetStyle(RasterTileStyle::Aerials);
  panel->SetBasemap(MapBasemap::Streets);
  EXPECT_EQ(streets->Resets, 1);
  EXPECT_EQ(tiles.Style(), RasterTileStyle::Streets);

  panel->SetBasemap(MapBasemap::Off);
  // Held to show that a second Off leaves the very same source in place and does not swap in a new
  // one.
  const auto off = tiles.Source();
  panel->SetBasemap(MapBasemap::Off);
  EXPECT_EQ(tiles.Source(), off);
  EXPECT_EQ(panel->Basemap(), MapBasemap::Off);
  // The style stays for the next switch on.
  EXPECT_EQ(tiles.Style(), RasterTileStyle::Streets);
  // A source the panel does not know reads as Off.
  tiles.SetSource(aerials);
  EXPECT_EQ(panel->Basemap(), MapBasemap::Off);

  // The row shows a switch made elsewhere, and a choice in the row switches the map.
  panel->SetBasemap(MapBasemap::Streets);
  // The switch was made in code, so the row shows it after Update; the choice made in the row
  // below reaches the map without one.
  panel->Update(0);
  EXPECT_EQ(panel->BasemapSelector()->SelectedIndex(), 1);
  panel->BasemapSelector()->SetSelectedIndex(0);
  EXPECT_EQ(panel->Basemap(), MapBasemap::Off);
}

TEST_F(PanelTest, AddOptionChecksItsArguments) {
  auto section = panel->AddSection("Overlays", {});
  bool on = false;
  auto isOn = [&] { return on; };
  auto set = [&](bool value) { on = value; };
  // Each call gets one bad argument and good values for the rest, so the message can come from
  // that argument alone. The expected text is taken from an exception built here.
  EXPECT_EQ(MessageOf<base::ArgumentNullException>([&] { panel->AddOption(nullptr, "x", isOn, set); }),
            base::ArgumentNullException("section").what());
  EXPECT_EQ(MessageOf<base::ArgumentNullException>([&] { panel->AddOption(section, "x", nullptr, set); }),
            base::ArgumentNullException("isOn").what());
  EXPECT_EQ(MessageOf<base::ArgumentNullException>([&] { panel->AddOption(section, "x", isOn, nullptr); }),
            base::ArgumentNullException("set").what());
  LayerPanel other;
  // A real section, but owned by another panel, which must be refused as firmly as a null one.
  auto foreign = other.AddSection("Theirs", {});
  try {
    panel->AddOption(foreign, "x", isOn, set);
    FAIL();
  } catch (const base::ArgumentException& e) {
    EXPECT_EQ(e.ParamName(), "section");
    // Searches for the sentence instead of comparing the whole text, which leaves room for other
    // wording around it.
    EXPECT_NE(std::string(e.what()).find("The section is not one of this panel's."), std::string::npos);
  }

  auto toggle = panel->AddOption(section, "Show labels", isOn, set);
  EXPECT_FALSE(toggle->IsOn());
  toggle->OnClick();
  EXPECT_TRUE(on);
  // The value changes without the switch knowing; Update asks isOn again and turns the switch off.
  on = false;
  panel->Update(0);
  EXPECT_FALSE(toggle->IsOn());
}

TEST_F(PanelTest, LayerRowsCountWhatTheMapHoldsAndHideLegendsWhenOff) {
  // One, none and three cover the singular, the zero and the plural wording.
  auto one = Pins(1), none = Pins(0), three = Pins(3);
  three->Legend = {{MapLegendGlyph::Dot, MapTone::Accent, "Yard"},
                   {MapLegendGlyph::Hatch, MapTone::StatusFail, "Held"}};
  panel->AddSection("Pins", {one, none, three});
  // Without a map there is nothing to count in, so the line is empty and does not claim 0
  // features.
  EXPECT_EQ(panel->CountLine(*one), "");
  panel->SetMap(map);
  // Asking for the features makes the map hold them; CountLine reads what is held and does not
  // fetch, as the zero asks below confirm.
  for (const auto& layer : {one, none, three}) map->FeaturesOf(layer);
  EXPECT_EQ(panel->CountLine(*one), "1 feature in view");
  EXPECT_EQ(panel->CountLine(*none), "0 features in view");
  EXPECT_EQ(panel->CountLine(*three), "3 features in view");
  EXPECT_EQ(panel->Layers(), (std::vector<std::shared_ptr<MapLayer>>{one, none, three}));

  // A layer the map never asked for (below its minimum zoom) counts nothing and is not fetched for it.
  auto list = std::make_shared<maps::fixtures::CountingList>(MapFeatures{});
  auto unasked = std::make_shared<PointLayer>("far", list);
  EXPECT_EQ(panel->CountLine(*unasked), "0 features in view");
  EXPECT_EQ(list->Asks, 0);

  panel->Layout();
  panel->Layout();
  auto& rows = panel->Sections()[0]->Content()->Children();
  ASSERT_EQ(rows.size(), 3u);
  // The first row is 7 shorter than the second, and the third adds 46 for its two legend entries:
  // 48 + 46 = 94.
  EXPECT_EQ(rows[0]->Bounds().Height(), 41);
  EXPECT_EQ(rows[1]->Bounds().Height(), 48);
  EXPECT_EQ(rows[2]->Bounds().Height(), 48 + 46);
  // Visibility is written straight to the layers, so Update has to run before Layout for the third
  // row to drop its legend and shrink from 94 to 48.
  one->IsVisible = false;
  three->IsVisible = false;
  EXPECT_EQ(panel->CountLine(*three), "Off");
  EXPECT_TRUE(LayerPanel::LegendShown(*three).empty());
  panel->Update(0);
  panel->Layout();
  EXPECT_EQ(rows[2]->Bounds().Height(), 48);
  // The switches follow the layers, and switching one writes the layer.
  auto& first = static_cast<LayerPanel::LayerRow&>(*rows[0]);
  EXPECT_FALSE(first.Switch()->IsOn());
  first.Switch()->OnClick();
  EXPECT_TRUE(one->IsVisible);
}

TEST_F(PanelTest, NarrowMapsCollapseThePanelOnceAndLetAPersonReopenIt) {
  panel->SetMap(map);
  // The width compared with 900 runs from the map's left edge to the panel's right edge: 860 + 340
  // = 1200 at first, so the panel starts open.
  panel->SetCollapseBelowWidth(900);
  std::vector<bool> changes;
  auto sub = panel->CollapsedChanged.SubscribeScoped([&](bool value) { changes.push_back(value); });
  panel->Layout();
  EXPECT_FALSE(panel->IsCollapsed());
  // The map narrows: 800 from its left edge to the panel's right edge.
  panel->SetBounds(gfx::Rect::FromXYWH(460, 0, 340, 800));
  panel->Layout();
  panel->Layout();
  EXPECT_TRUE(panel->IsCollapsed());
  EXPECT_EQ(panel->Bounds().Width(), 36);
  // One entry after two passes: the second Layout neither collapses the panel again nor reports it
  // again.
  EXPECT_EQ(changes, std::vector<bool>{true});
  // Reopened by the header button, it stays open while the map stays narrow.
  const gfx::Rect button = panel->CollapseButtonBounds();
  panel->Header()->OnPointerUp({{button.MidX(), button.MidY()}});
  // Collapsing happens when the width crosses the threshold, not whenever it is below it;
  // otherwise these passes would shut the panel just reopened.
  panel->Layout();
  panel->Layout();
  EXPECT_FALSE(panel->IsCollapsed());
  // Shut by hand while still narrow, so that the widening below has something to open.
  panel->SetIsCollapsed(true);
  panel->Layout();
  // Widened past the threshold, it opens again.
  panel->SetBounds(gfx::Rect::FromXYWH(860, 0, 340, 800));
  panel->Layout();
  EXPECT_FALSE(panel->IsCollapsed());
  // In order: narrowed, reopened by the button, shut by the call, opened by widening.
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true, false}));
}

TEST_F(PanelTest, HeaderButtonTooltipOnlyInsideTheButton) {
  panel->Layout();
  auto& header = *panel->Header();
  const gfx::Rect button = panel->CollapseButtonBounds();
  // The 24-wide button runs from 1164 to 1188, which leaves 12 before the panel's right edge.
  EXPECT_EQ(button, gfx::Rect::FromXYWH(1200 - 36, 9, 24, 24));
  struct Case {
    gfx::Point At;
    std::optional<std::string> Tooltip;
    CursorType Cursor;
  } expanded[] = {{{button.Left, button.Top}, "Collapse", CursorType::Hand},
                  {{button.Right - 0.01f, button.Bottom - 0.01f}, "Collapse", CursorType::Hand},
                  {{button.Right, button.MidY()}, std::nullopt, CursorType::Arrow},
                  {{button.Left - 1, button.MidY()}, std::nullopt, CursorType::Arrow}};
  for (const Case& c : expanded) {
    header.OnPointerMove({c.At});
    EXPECT_EQ(header.Tooltip(), c.Tooltip);
    EXPECT_EQ(header.Cursor(), c.Cursor);
  }
  panel->SetIsCollapsed(true);
  // Repeating the call must leave the panel collapsed and not toggle it.
  panel->SetIsCollapsed(true);
  panel->Layout();
  EXPECT_EQ(panel->PanelWidth(), 36);
  const gfx::Rect collapsed = panel->CollapseButtonBounds();
  // Collapsed, the button sits in the middle of the 36-wide strip: (36 - 24) / 2 = 6 on each side.
  EXPECT_EQ(collapsed, gfx::Rect::FromXYWH(860 + 6, 8, 24, 24));
  header.OnPointerMove({{collapsed.MidX(), collapsed.MidY()}});
  EXPECT_EQ(header.Tooltip(), "Show layers");
  // The sections are hidden along with the collapse, not merely squeezed into the strip.
  EXPECT_FALSE(panel->SectionScroller()->IsVisible());
}

}  // namespace
}  // namespace tirsane::maps
