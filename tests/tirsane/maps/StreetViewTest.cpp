/*
 * Calls a StreetView's setters, wheel, key and pointer handlers directly, without a window, and
 * checks the camera they leave behind. Each test starts from the default camera, which looks along
 * bearing 85, and many expected numbers build on the steps before them, so the order of calls
 * within a test matters. The fixture counts ViewChanged events, which tells turning the view by
 * Rotate or FaceNorth from the setters, which stay silent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "tirsane/gfx/Surface.h"
#include "tirsane/maps/StreetView.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane::maps {
namespace {

class StreetViewTest : public ::testing::Test {
 protected:
  // The bounds come first because the focal length and the place of the north button depend on
  // them.
  StreetViewTest() {
    view->SetBounds(gfx::Rect::FromXYWH(0, 0, 800, 500));
    changed = view->ViewChanged.SubscribeScoped([this](const StreetCamera&) { ++changes; });
  }
  // Ground metres between two points, east and north, around the view's latitude.
  double MetresBetween(const GeoPoint& a, const GeoPoint& b) const {
    // A degree of longitude shrinks with the cosine of the latitude. The earth is treated as flat,
    // which is good enough only for the short distances used here.
    const double east = std::cos(a.Latitude * M_PI / 180) * (b.Longitude - a.Longitude) * 111320;
    const double north = (b.Latitude - a.Latitude) * 110540;
    return std::hypot(east, north);
  }
  // A square footprint centred `forward` metres ahead of the default camera and `right` to its right.
  StreetBuilding Block(std::string id, double forward, double right, std::optional<double> height,
                       double half = 5) {
    // Turns the offsets by the camera's bearing: at bearing 90, 10 metres forward is 10 east and
    // 10 metres right is 10 south. The camera is read at the time of the call, so later moves
    // leave the block where it is. The square's sides run north and east, whatever the bearing,
    // `half` is half a side, and the ring is not closed.
    const StreetCamera& c = view->Camera();
    const double b = c.Bearing * M_PI / 180;
    const double east = forward * std::sin(b) + right * std::cos(b),
                 north = forward * std::cos(b) - right * std::sin(b);
    const GeoPoint centre = StreetView::Offset(c.At, east, north);
    return {std::move(id),
            {StreetView::Offset(centre, -half, -half), StreetView::Offset(centre, half, -half),
             StreetView::Offset(centre, half, half), StreetView::Offset(centre, -half, half)},
            height,
            ""};
  }
  // DrawnBuildings is checked after a drawing pass, so the view is drawn on a surface whose pixels
  // nobody reads.
  void Draw() {
    auto surface = gfx::Surface::Create(800, 500);
    view->OnDraw(surface->Canvas());
  }

  tirsane::testing::ThemeScope theme;
  std::shared_ptr<StreetView> view = std::make_shared<StreetView>();
  int changes = 0;
  // Declared last, so it is destroyed first: the callback ends before the counter and the view it
  // uses are gone.
  base::EventSubscription changed;
};

// Bearings wrap into 0 to 360, with 360 itself becoming 0 (725 - 720 = 5), while pitch, eye height
// and line weight stop at their limits.
TEST_F(StreetViewTest, SettersNormaliseAndClampWithoutNotifying) {
  struct Case {
    void (StreetView::*Set)(double);
    double (StreetView::*Get)() const;
    double Value, Expected;
  } cases[] = {{&StreetView::SetBearing, &StreetView::Bearing, -30, 330},
               {&StreetView::SetBearing, &StreetView::Bearing, 725, 5},
               {&StreetView::SetBearing, &StreetView::Bearing, 720, 0},
               {&StreetView::SetPitch, &StreetView::Pitch, 120, 90},
               {&StreetView::SetPitch, &StreetView::Pitch, -4, 0},
               {&StreetView::SetEyeMetres, &StreetView::EyeMetres, 0.5, 1.7},
               {&StreetView::SetEyeMetres, &StreetView::EyeMetres, 1000, 600}};
  for (const Case& c : cases) {
    (view.get()->*c.Set)(c.Value);
    EXPECT_DOUBLE_EQ((view.get()->*c.Get)(), c.Expected) << c.Value;
  }
  view->SetLineWeight(10);
  EXPECT_EQ(view->LineWeight(), 4);
  view->SetLineWeight(0);
  EXPECT_EQ(view->LineWeight(), 0.25f);
  StreetCamera raw;
  raw.Bearing = 400;
  view->SetCamera(raw);
  // SetCamera stores the camera as given, so a bearing of 400 is not wrapped.
  EXPECT_EQ(view->Bearing(), 400);
  EXPECT_EQ(changes, 0);
}

TEST_F(StreetViewTest, RotateTurnsInPlaceNearTheGroundAndOrbitsFromAbove) {
  const GeoPoint start = view->Camera().At;
  view->Rotate(30);
  EXPECT_EQ(view->Camera().At, start);
  EXPECT_DOUBLE_EQ(view->Bearing(), 115);

  view->SetPitch(45);
  view->SetEyeMetres(100);
  view->SetBearing(0);
  // Looking 45° down from 100 metres, the centre of the view meets the ground 100 / tan 45° = 100
  // metres ahead, which is due north at bearing 0. The orbit must keep this point and its
  // distance.
  const GeoPoint target = StreetView::Offset(start, 0, 100);
  view->Rotate(90);
  EXPECT_DOUBLE_EQ(view->Bearing(), 90);
  EXPECT_NEAR(MetresBetween(view->Camera().At, target), 100, 0.01);
  // Now west of the target, looking east at it.
  const auto [east, north] = view->Local(target);
  EXPECT_NEAR(east, 100, 0.05);
  EXPECT_NEAR(north, 0, 0.05);
  view->FaceNorth();
  EXPECT_NEAR(view->Bearing(), 0, 1e-9);
  // Two calls of Rotate and one of FaceNorth; the setters in between add nothing.
  EXPECT_EQ(changes, 3);
}

TEST_F(StreetViewTest, StatusTextRoundsInTheInvariantCulture) {
  EXPECT_EQ(view->StatusText(), "looking 085°");
  view->SetPitch(12.6);
  view->SetEyeMetres(40);
  EXPECT_EQ(view->StatusText(), "looking 085° · down 13° · 40 m up");
  view->SetBearing(359.6);
  view->SetPitch(0);
  view->SetEyeMetres(1.7);
  // 359.6 rounds to 360 and is shown as 000, so the wrap has to follow the rounding. A pitch of 0
  // and an eye at 1.7 metres are left out of the text.
  EXPECT_EQ(view->StatusText(), "looking 000°");
}

TEST_F(StreetViewTest, PanScaleStaysANumberForNearSightedCameras) {
  // 1.7 m / sin 10° is under 20 m: the slant distance is 20 m, over a focal length of 400 / tan 35°.
  const double focal = 400 / std::tan(35 * M_PI / 180);
  EXPECT_NEAR(view->PanMetresPerPixel(), 20 / focal, 1e-9);
  StreetCamera near = view->Camera();
  // The far limit is now below the 20-metre minimum, and the far limit wins. A plain std::clamp
  // with its bounds crossed like this would be undefined.
  near.FarMetres = 10;
  view->SetCamera(near);
  EXPECT_NEAR(view->PanMetresPerPixel(), 10 / focal, 1e-9);
  // Orbiting such a camera from above keeps working too.
  view->SetPitch(45);
  view->SetEyeMetres(100);
  EXPECT_NO_THROW(view->Rotate(10));
}

TEST_F(StreetViewTest, BuildingsBehindTheCameraOrTooSmallAreNotDrawn) {
  // "straddling" is centred 2 metres ahead with sides of 12, so it reaches behind the eye and
  // still has to be drawn. "flat" has no height and is drawn as well.
  view->Buildings() = {Block("ahead", 60, 0, 12), Block("behind", -60, 0, 12),
                       Block("flat", 30, -10, std::nullopt), Block("straddling", 2, 0, 8, 6),
                       Block("far", 450, 0, 30)};
  StreetBuilding line = Block("line", 40, 5, 10);
  // Two corners enclose no area, so this one must be skipped although it stands in view.
  line.Ring.resize(2);
  view->Buildings().push_back(line);
  Draw();
  // The expected order is both the order of the list and farthest to nearest: 60, 30 and 2 metres.
  EXPECT_EQ(view->DrawnBuildings(), (std::vector<std::string>{"ahead", "flat", "straddling"}));
}

TEST_F(StreetViewTest, WheelRisesOrWalksByTheEyeHeight) {
  const GeoPoint start = view->Camera().At;
  EXPECT_FALSE(view->OnScroll(0, 0, KeyModifiers::Control));
  EXPECT_TRUE(view->OnScroll(1, 0, KeyModifiers::Control));
  EXPECT_NEAR(MetresBetween(start, view->Camera().At), 6, 1e-6);
  EXPECT_TRUE(view->OnScroll(3, 0, KeyModifiers::None));
  // Near the ground the eye rises by 2 metres here, where a tenth of its height would be only
  // 0.17.
  EXPECT_DOUBLE_EQ(view->EyeMetres(), 3.7);
  view->SetEyeMetres(100);
  view->OnScroll(1, 0, KeyModifiers::None);
  EXPECT_DOUBLE_EQ(view->EyeMetres(), 110);
  view->OnScroll(-1, 0, KeyModifiers::None);
  // The step is a tenth of the current height, so going up and down again does not return to the
  // start: 100 + 10 = 110, then 110 - 11 = 99.
  EXPECT_DOUBLE_EQ(view->EyeMetres(), 99);
}

TEST_F(StreetViewTest, PointerPressesArmButtonsAndDragsPanOrLook) {
  const StreetCamera start = view->Camera();
  const gfx::Rect north = view->NorthButton();
  view->OnPointerDown({{north.MidX(), north.MidY()}});
  // Released outside the button, the press does nothing, as the unchanged camera below shows.
  view->OnPointerUp({{north.Right + 5, north.MidY()}});
  // A press that moves less than 3 pixels neither pans nor turns.
  view->OnPointerDown({{400, 300}});
  // The pointer has moved √(2² + 1²) ≈ 2.2 pixels, under the threshold of 3.
  view->OnPointerMove({{402, 301}});
  view->OnPointerUp({{402, 301}});
  EXPECT_EQ(view->Camera(), start);
  EXPECT_EQ(changes, 0);

  view->OnPointerDown({{north.MidX(), north.MidY()}});
  view->OnPointerUp({{north.MidX(), north.MidY()}});
  EXPECT_NEAR(view->Bearing(), 0, 1e-9);

  view->OnPointerDown({{400, 300}, PointerButton::Right});
  view->OnPointerMove({{440, 300}});
  // A drag with the right button turns a quarter degree per pixel: 40 pixels give 10°, counted
  // from the north set by the click above.
  EXPECT_NEAR(view->Bearing(), 10, 1e-9);
  EXPECT_EQ(view->Cursor(), CursorType::Hand);
  view->OnPointerUp({{440, 300}});
  EXPECT_EQ(view->Cursor(), CursorType::Arrow);

  const GeoPoint before = view->Camera().At;
  view->OnPointerDown({{400, 300}});
  view->OnPointerMove({{400, 340}});
  EXPECT_NEAR(MetresBetween(before, view->Camera().At), 40 * view->PanMetresPerPixel(), 1e-6);
}

TEST_F(StreetViewTest, HoldingEOrbitsWithThePointer) {
  EXPECT_TRUE(view->OnKeyDown({Key::E}));
  EXPECT_TRUE(view->OnKeyDown({Key::E}));
  // The two key-downs together turn the view by a single step of 15°, from 85 to 100.
  EXPECT_DOUBLE_EQ(view->Bearing(), 100);
  // The first move only sets the starting point; the next one, 40 pixels further on, turns 10°
  // with no button pressed.
  view->OnPointerMove({{100, 100}});
  view->OnPointerMove({{140, 100}});
  EXPECT_DOUBLE_EQ(view->Bearing(), 110);
  view->OnKeyUp({Key::E});
  view->OnPointerMove({{200, 100}});
  EXPECT_DOUBLE_EQ(view->Bearing(), 110);
  // Left without Shift is not handled and leaves the bearing alone; with Shift it turns back 15°,
  // from 110 to 95.
  EXPECT_FALSE(view->OnKeyDown({Key::Left}));
  EXPECT_TRUE(view->OnKeyDown({Key::Left, KeyModifiers::Shift}));
  EXPECT_DOUBLE_EQ(view->Bearing(), 95);
  EXPECT_TRUE(view->OnKeyDown({Key::N}));
  EXPECT_NEAR(view->Bearing(), 0, 1e-9);
}

}  // namespace
}  // namespace tirsane::maps
