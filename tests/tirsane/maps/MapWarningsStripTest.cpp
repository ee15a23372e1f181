/*
 * These tests check a strip that lists a map's warnings and leads from a row to the feature it
 * concerns. The fixture swaps the source's list and lays the strip out again, after which height,
 * count and row positions follow from the content. A release on a row raises Activated and, when a
 * map is set, focuses the feature there. Without warnings the strip folds to no height and draws
 * nothing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tirsane/gfx/Surface.h"
#include "tirsane/maps/MapView.h"
#include "tirsane/maps/MapWarningsStrip.h"
#include "tirsane/maps/PointFeature.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane::maps {
namespace {

// The list may be null, which the strip has to treat like having no warnings.
class ListedWarnings : public IMapWarnings {
 public:
  std::shared_ptr<const std::vector<MapWarning>> Warnings() const override { return List; }
  std::shared_ptr<const std::vector<MapWarning>> List;
};

MapWarning Warning(MapWarningSeverity severity, std::string featureId = "f1") {
  MapWarning warning;
  warning.Severity = severity;
  warning.Text = "Zone overlaps its neighbour";
  warning.FeatureId = std::move(featureId);
  warning.FeatureKind = "zone";
  return warning;
}

// A strip at (0, 100), 400 wide, laid out once.
class WarningsStrip : public ::testing::Test {
 protected:
  WarningsStrip() {
    // The height of 0 is only a start; Layout replaces it with the height the content needs.
    strip->SetBounds(gfx::Rect::FromXYWH(0, 100, 400, 0));
    strip->SetSource(source);
  }
  void Show(std::vector<MapWarning> warnings) {
    // A new list is put in place of the old one rather than changing it, since a list handed out
    // is const and shared.
    source->List = std::make_shared<const std::vector<MapWarning>>(std::move(warnings));
    strip->Layout();
  }

  // Declared first, so the theme is in force before the strip is built and until after it is
  // destroyed.
  tirsane::testing::ThemeScope theme;
  std::shared_ptr<ListedWarnings> source = std::make_shared<ListedWarnings>();
  std::shared_ptr<MapWarningsStrip> strip = std::make_shared<MapWarningsStrip>();
};

TEST_F(WarningsStrip, WithoutWarningsItTakesNoRoomAndIgnoresThePointer) {
  for (int variant = 0; variant < 3; ++variant) {
    if (variant == 0) strip->SetSource(nullptr);
    if (variant == 1) Show({});
    if (variant == 2) source->List = nullptr, strip->SetSource(source);
    strip->Layout();
    EXPECT_FALSE(strip->IsShown());
    EXPECT_EQ(strip->Bounds().Height(), 0);
    EXPECT_FALSE(strip->IsHitTestVisible());
    EXPECT_EQ(strip->CountText(), "0 warnings");
    EXPECT_EQ(strip->RowAt({10, 100}), -1);
  }
}

TEST_F(WarningsStrip, CountsHeightsAndWorstSeverity) {
  Show({Warning(MapWarningSeverity::Info)});
  EXPECT_EQ(strip->CountText(), "1 warning");
  EXPECT_EQ(strip->WorstSeverity(), MapWarningSeverity::Info);
  // The worst severity stands in the middle, so neither the first nor the last entry would give
  // the right result.
  Show({Warning(MapWarningSeverity::Info), Warning(MapWarningSeverity::Fail),
        Warning(MapWarningSeverity::Warn)});
  EXPECT_EQ(strip->CountText(), "3 warnings");
  EXPECT_EQ(strip->WorstSeverity(), MapWarningSeverity::Fail);
  // A head of 38 and three rows of 30 make 128; the note below adds 32 for 160.
  EXPECT_EQ(strip->Bounds().Height(), 128);
  EXPECT_TRUE(strip->IsHitTestVisible());
  strip->SetNote("Checked against the install's zones.");
  strip->Layout();
  EXPECT_EQ(strip->Bounds().Height(), 160);
  // A note of blanks takes no room. StripHeight gives the new height without waiting for Layout.
  strip->SetNote("   ");
  EXPECT_EQ(strip->StripHeight(), 128);
}

TEST_F(WarningsStrip, RowsAreHitBelowTheHeadAndAboveTheNote) {
  Show({Warning(MapWarningSeverity::Warn, "a"), Warning(MapWarningSeverity::Warn, "b")});
  strip->SetNote("Note");
  strip->Layout();
  struct Case {
    float Y;
    int Row;
  } cases[] = {{100, -1}, {137.9f, -1}, {138, 0}, {167.9f, 0}, {168, 1}, {197.9f, 1}, {198, -1}, {229, -1}};
  for (const Case& c : cases) EXPECT_EQ(strip->RowAt({20, c.Y}), c.Row) << c.Y;
  // The right edge is outside too: x runs from 0 up to but not including 400.
  EXPECT_EQ(strip->RowAt({400, 150}), -1);
}

TEST_F(WarningsStrip, ReleasingOverARowFocusesItsFeatureOnTheMap) {
  MapWarning warning = Warning(MapWarningSeverity::Fail, "yard-4");
  warning.Zoom = 12;
  Show({warning});
  std::vector<std::string> activated;
  auto sub = strip->Activated.SubscribeScoped([&](const MapWarning& w) { activated.push_back(w.FeatureId); });
  // Without a map, choosing only raises the event.
  strip->OnPointerUp({{20, 150}});
  EXPECT_EQ(activated, std::vector<std::string>{"yard-4"});

  auto map = std::make_shared<MapView>();
  map->SetBounds(gfx::Rect::FromXYWH(0, 0, 400, 300));
  auto yard = std::make_shared<PointFeature>("yard-4", "yard", GeoPoint(26.5, -80.1));
  map->Layers().push_back(
      std::make_shared<PointLayer>("yards", std::make_shared<MapFeatureList>(MapFeatures{yard})));
  strip->SetMap(map);
  // Neither the head nor the right button chooses a row, so the count stays at 1.
  strip->OnPointerUp({{20, 120}});  // the head
  strip->OnPointerUp({{20, 150}, PointerButton::Right});
  EXPECT_EQ(activated.size(), 1u);
  strip->OnPointerMove({{20, 150}});
  EXPECT_EQ(strip->Tooltip(), warning.Text);
  EXPECT_EQ(strip->Cursor(), CursorType::Hand);
  strip->OnPointerUp({{20, 150}});
  EXPECT_EQ(activated.size(), 2u);
  // The zoom comes from the warning, while the center comes from the feature found in the map's
  // layers.
  EXPECT_EQ(map->Zoom(), 12);
  EXPECT_EQ(map->Center(), GeoPoint(26.5, -80.1));
  // The warning says "zone", but the feature that was found is a "yard", and its own kind goes
  // into the selection.
  EXPECT_EQ(map->SelectedFeature(), (MapFeatureRef{"yard-4", "yard"}));
}

TEST_F(WarningsStrip, DrawsOnlyWithWarnings) {
  auto surface = gfx::Surface::Create(400, 300);
  // The clear color marks untouched pixels; (20, 110) lies in the head, which is painted as soon
  // as there are warnings.
  surface->Canvas().Clear(0xFF123456);
  Show({});
  strip->OnDraw(surface->Canvas());
  EXPECT_EQ(surface->ReadPixel(20, 110), gfx::Color(0xFF123456));
  MapWarning withAction = Warning(MapWarningSeverity::Warn);
  withAction.ActionText = "Open zone";
  Show({Warning(MapWarningSeverity::Info), withAction});
  strip->SetTitle("Service areas");
  strip->SetSummary("2 zones");
  strip->SetProvenance("from the install");
  strip->OnDraw(surface->Canvas());
  EXPECT_NE(surface->ReadPixel(20, 110), gfx::Color(0xFF123456));
}

}  // namespace
}  // namespace tirsane::maps
