#include "tirsane/controls/ZoomPanSurface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiElementTestApi.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

using gfx::Point;
using gfx::Rect;

// Records what the surface asks of its content; content is one fixed rectangle.
class Probe : public ZoomPanSurface {
 public:
  Rect content = Rect::FromXYWH(0, 0, 400, 200);
  bool takePress = false;
  std::vector<std::string> calls;
  Rect marquee;

  Rect ContentBounds() const override { return content; }
  bool OnContentPointerDown(const PointerEvent&, Point) override {
    calls.push_back("down");
    return takePress;
  }
  void OnContentPointerMove(const PointerEvent&, Point) override { calls.push_back("move"); }
  void OnContentPointerUp(const PointerEvent&, Point) override { calls.push_back("up"); }
  void OnMarqueeCommitted(const Rect& r) override {
    calls.push_back("marquee");
    marquee = r;
  }
  void ClearSelection() override { calls.push_back("clear"); }
  void DrawContent(gfx::Canvas& canvas) override {
    gfx::Paint paint;
    paint.Color = 0xFFFF0000;
    canvas.DrawRect(Rect::FromXYWH(10, 10, 20, 20), paint);
  }
};

std::shared_ptr<Probe> MakeProbe(Rect bounds = Rect::FromXYWH(0, 0, 800, 600)) {
  auto p = std::make_shared<Probe>();
  UiElement::Place(*p, bounds);
  return p;
}

PointerEvent Press(Point at, PointerButton button = PointerButton::Left,
                   KeyModifiers mods = KeyModifiers::None) {
  return {at, button, mods};
}

// Drives a press, moves and a release the way the scene does (pressed while captured).
void Gesture(Probe& p, PointerEvent down, std::vector<Point> moves) {
  UiElementTestApi(p).SetIsPressed(true);
  p.OnPointerDown(down);
  Point last = down.Position;
  for (Point m : moves) {
    p.OnPointerMove({m});
    last = m;
  }
  UiElementTestApi(p).SetIsPressed(false);
  p.OnPointerUp({last, down.Button, down.Modifiers});
}

TEST(ZoomPanSurface, ZoomLimits) {
  auto p = MakeProbe();
  int changes = 0;
  auto subscription = p->ZoomChanged().SubscribeScoped([&] { ++changes; });
  EXPECT_TRUE(p->IsFocusable());

  p->SetZoom(1.00005f);
  EXPECT_EQ(p->Zoom(), 1);
  EXPECT_EQ(changes, 0) << "a change below 0.0001 is ignored";

  p->SetZoom(10);
  EXPECT_EQ(p->Zoom(), 4);
  EXPECT_EQ(changes, 1);

  p->SetMinZoom(0.001f);
  EXPECT_FLOAT_EQ(p->MinZoom(), 0.01f);

  p->SetMinZoom(5);
  EXPECT_EQ(p->MaxZoom(), 5);
  EXPECT_EQ(p->Zoom(), 5);
  EXPECT_EQ(changes, 2);
}

TEST(ZoomPanSurface, CoordinatesAndSnapping) {
  auto p = MakeProbe(Rect::FromXYWH(100, 50, 400, 300));
  p->SetZoom(2);
  p->SetPan({10, 20});
  Point c = p->ToContent({140, 70});
  EXPECT_EQ(c, (Point{30, 30}));
  EXPECT_EQ(p->ToScreen(c), (Point{140, 70}));

  struct Case {
    float unit, in, out;
  };
  const Case cases[] = {{4, 5, 4},    {4, 6, 8},    {4, 2, 0},      {4, 10, 8},
                        {10, 17, 20}, {10, 15, 20}, {1, 2.6f, 2.6f}};
  for (const auto& k : cases) {
    p->SetSnapUnit(k.unit);
    EXPECT_EQ(p->Snap(k.in), k.out) << "unit " << k.unit << " value " << k.in;
  }
}

TEST(ZoomPanSurface, ZoomAboutKeepsThePointUnderThePointer) {
  auto p = MakeProbe(Rect::FromXYWH(20, 30, 800, 600));
  p->SetPan({5, 7});
  Point screen{300, 200};
  Point before = p->ToContent(screen);
  p->ZoomAbout(screen, 2.5f);
  Point after = p->ToContent(screen);
  EXPECT_NEAR(after.X, before.X, 1e-4);
  EXPECT_NEAR(after.Y, before.Y, 1e-4);
}

TEST(ZoomPanSurface, WheelZoomsAndPans) {
  struct Case {
    const char* what;
    float zoom, dy, dx;
    KeyModifiers mods;
    float expectZoom;
    float expectPanX;
  };
  const Case cases[] = {
      {"plain notch", 1, 1, 0, KeyModifiers::None, 1.1f, -1},
      {"control notch", 1, 1, 0, KeyModifiers::Control, 1.25f, -1},
      {"control back", 1, -1, 0, KeyModifiers::Control, 0.8f, -1},
      {"super notch", 1, 1, 0, KeyModifiers::Super, 1.25f, -1},
      {"shift pans by dy", 2, 1, 0, KeyModifiers::Shift, 2, -20},
      {"shift pans by dx first", 2, 1, 0.5f, KeyModifiers::Shift, 2, -10},
      {"horizontal only pans", 1, 0, 1, KeyModifiers::None, 1, -40},
  };
  for (const auto& c : cases) {
    auto p = MakeProbe();
    p->SetZoom(c.zoom);
    p->OnPointerMove({{200, 100}});
    Point anchor = p->ToContent({200, 100});
    EXPECT_TRUE(p->OnScroll(c.dy, c.dx, c.mods)) << c.what;
    EXPECT_NEAR(p->Zoom(), c.expectZoom, 1e-5) << c.what;
    if (c.expectPanX != -1) {
      EXPECT_NEAR(p->Pan().X, c.expectPanX, 1e-4) << c.what;
    } else {
      Point now = p->ToContent({200, 100});
      EXPECT_NEAR(now.X, anchor.X, 1e-3) << c.what << ": zoom is about the pointer";
      EXPECT_NEAR(now.Y, anchor.Y, 1e-3) << c.what;
    }
  }
}

TEST(ZoomPanSurface, WheelWithoutAKnownPointerZoomsAboutTheCentre) {
  auto p = MakeProbe(Rect::FromXYWH(0, 0, 800, 600));
  Point centre = p->ToContent({400, 300});
  p->OnScroll(1, 0, KeyModifiers::Control);
  Point now = p->ToContent({400, 300});
  EXPECT_NEAR(now.X, centre.X, 1e-3);
  EXPECT_NEAR(now.Y, centre.Y, 1e-3);
}

TEST(ZoomPanSurface, PressGestures) {
  struct Case {
    const char* what;
    PointerButton button;
    KeyModifiers mods;
    std::vector<Point> moves;  // from a press at (100, 100)
    std::vector<std::string> calls;
    Point pan;
  };
  const Case cases[] = {
      {"click on empty space clears", PointerButton::Left, KeyModifiers::None, {}, {"down", "clear"}, {0, 0}},
      {"3 px of travel is still a click",
       PointerButton::Left,
       KeyModifiers::None,
       {{102, 101}},
       {"down", "clear"},
       {-2, -1}},
      {"beyond 3 px it pans",
       PointerButton::Left,
       KeyModifiers::None,
       {{102, 102}, {150, 80}},
       {"down"},
       {-50, 20}},
      {"middle pans without asking the content",
       PointerButton::Middle,
       KeyModifiers::None,
       {{60, 100}},
       {},
       {40, 0}},
      // No pan and no marquee: the content still hears the move and the release.
      {"right press does nothing",
       PointerButton::Right,
       KeyModifiers::None,
       {{160, 100}},
       {"down", "move", "up"},
       {0, 0}},
      {"tiny shift marquee clears",
       PointerButton::Left,
       KeyModifiers::Shift,
       {{101, 102}},
       {"down", "clear"},
       {0, 0}},
      {"control marquee commits",
       PointerButton::Left,
       KeyModifiers::Control,
       {{140, 130}},
       {"down", "marquee"},
       {0, 0}},
  };
  for (const auto& c : cases) {
    auto p = MakeProbe();
    Gesture(*p, Press({100, 100}, c.button, c.mods), c.moves);
    EXPECT_EQ(p->calls, c.calls) << c.what;
    EXPECT_EQ(p->Pan(), c.pan) << c.what;
  }
}

TEST(ZoomPanSurface, MarqueeIsInContentCoordinates) {
  auto p = MakeProbe(Rect::FromXYWH(50, 50, 400, 400));
  p->SetZoom(2);
  p->SetPan({10, 10});
  Gesture(*p, Press({250, 250}, PointerButton::Left, KeyModifiers::Shift), {{150, 170}});
  EXPECT_EQ(p->marquee, Rect::FromLTRB(60, 70, 110, 110));
}

TEST(ZoomPanSurface, ContentThatTakesThePressGetsMovesOnlyWhilePressed) {
  auto p = MakeProbe();
  p->takePress = true;
  p->OnPointerMove({{5, 5}});
  Gesture(*p, Press({100, 100}), {{300, 300}});
  EXPECT_EQ(p->calls, (std::vector<std::string>{"down", "move", "up"}));
  EXPECT_EQ(p->Pan(), (Point{0, 0}));
}

TEST(ZoomPanSurface, FitToView) {
  auto p = MakeProbe(Rect::FromXYWH(0, 0, 800, 600));
  p->FitToView(80);
  EXPECT_NEAR(p->Zoom(), 800.0f / 480, 1e-4);
  Point centre = p->ToScreen({200, 100});
  EXPECT_NEAR(centre.X, 400, 1e-3);
  EXPECT_NEAR(centre.Y, 300, 1e-3);

  // Before the surface has a size the fit waits for the first layout that gives it one.
  auto late = std::make_shared<Probe>();
  late->FitToView(80);
  EXPECT_EQ(late->Zoom(), 1);
  late->Layout();
  EXPECT_EQ(late->Zoom(), 1);
  UiElement::Place(*late, Rect::FromXYWH(0, 0, 800, 600));
  late->Layout();
  EXPECT_NEAR(late->Zoom(), 800.0f / 480, 1e-4);

  // A floor above the fit keeps the zoom there and shows where the content starts; one below changes
  // nothing; a fit that waits keeps its floor.
  struct FloorCase {
    const char* name;
    float floor;
    float zoom;
    float left;  // where the content's left edge is drawn
  };
  for (const FloorCase& c : {FloorCase{"below the fit", 1.5f, 800.0f / 480, 400 - 200 * 800.0f / 480},
                             FloorCase{"above the fit", 3, 3, 40 * 3}}) {
    SCOPED_TRACE(c.name);
    auto floored = MakeProbe(Rect::FromXYWH(0, 0, 800, 600));
    floored->FitToView(80, c.floor);
    EXPECT_NEAR(floored->Zoom(), c.zoom, 1e-4);
    EXPECT_NEAR(floored->ToScreen({0, 100}).X, c.left, 1e-3);
    EXPECT_NEAR(floored->ToScreen({0, 100}).Y, 300, 1e-3);
  }
  auto lateFloor = std::make_shared<Probe>();
  lateFloor->FitToView(80, 3);
  UiElement::Place(*lateFloor, Rect::FromXYWH(0, 0, 800, 600));
  lateFloor->Layout();
  EXPECT_NEAR(lateFloor->Zoom(), 3, 1e-4);

  // Empty content changes nothing.
  auto empty = MakeProbe();
  empty->content = Rect{};
  empty->FitToView();
  EXPECT_EQ(empty->Zoom(), 1);
  EXPECT_EQ(empty->Pan(), (Point{0, 0}));
}

TEST(ZoomPanSurface, HitTestingStopsAtTheSurface) {
  auto p = MakeProbe(Rect::FromXYWH(0, 0, 200, 200));
  auto child = MakeProbe(Rect::FromXYWH(10, 10, 50, 50));
  p->AddChild(child);
  EXPECT_EQ(p->FindElementAt({20, 20}), p.get());
  EXPECT_EQ(p->FindFocusableAt({20, 20}), p.get());
  EXPECT_EQ(p->FindElementAt({250, 20}), nullptr);
  UiElementTestApi(*p).SetIsEffectivelyEnabled(false);
  EXPECT_EQ(p->FindFocusableAt({20, 20}), nullptr);
}

TEST(ZoomPanSurface, ContentIsDrawnUnderTheViewTransformAndClipped) {
  testing::ThemeScope theme;
  // Viewport 100..300 × 50..150; content (10, 10)–(30, 30) at zoom 2 and pan (5, 5) lands on
  // screen (110, 60)–(150, 100).
  auto p = MakeProbe(Rect::FromXYWH(100, 50, 200, 100));
  p->SetShowGrid(false);
  p->SetZoom(2);
  p->SetPan({5, 5});
  auto surface = gfx::Surface::Create(400, 200);
  surface->Canvas().Clear(0xFF000000);
  p->Draw(surface->Canvas());
  const gfx::Color red = 0xFFFF0000;
  EXPECT_EQ(surface->ReadPixel(112, 62), red);
  EXPECT_EQ(surface->ReadPixel(148, 98), red);
  EXPECT_EQ(surface->ReadPixel(152, 98), theme.Data().Colors.AppBackground);
  EXPECT_EQ(surface->ReadPixel(50, 60), gfx::Color(0xFF000000)) << "nothing outside the surface";

  // Panned so the content straddles the left edge: the part outside the viewport is clipped.
  p->SetPan({15, 5});
  surface->Canvas().Clear(0xFF000000);
  p->Draw(surface->Canvas());
  EXPECT_EQ(surface->ReadPixel(101, 62), red);
  EXPECT_EQ(surface->ReadPixel(98, 62), gfx::Color(0xFF000000));

  // A marquee in progress is drawn over the content in screen coordinates.
  surface->Canvas().Clear(0xFF000000);
  UiElementTestApi(*p).SetIsPressed(true);
  p->OnPointerDown({{200, 120}, PointerButton::Left, KeyModifiers::Shift});
  p->OnPointerMove({{260, 140}});
  p->Draw(surface->Canvas());
  // The outline straddles the pixel edge at y = 120 (antialiased), so it is stronger than the fill.
  gfx::Color background = theme.Data().Colors.AppBackground;
  gfx::Color outline = surface->ReadPixel(230, 120);
  gfx::Color fill = surface->ReadPixel(230, 130);
  EXPECT_NE(fill, background) << "the tinted fill";
  EXPECT_GT(outline.Blue(), fill.Blue()) << "the outline";
  EXPECT_EQ(surface->ReadPixel(230, 110), background) << "nothing outside the marquee";
}

int CountGridColumns(const gfx::Surface& s, int row, gfx::Color background) {
  int lines = 0;
  for (int x = 0; x < s.Width(); ++x)
    if (s.ReadPixel(x, row) != background) ++lines;
  return lines;
}

TEST(ZoomPanSurface, GridPassesFollowTheZoom) {
  testing::ThemeScope theme;
  gfx::Color background = theme.Data().Colors.AppBackground;
  struct Case {
    float zoom;
    int lines;  // vertical lines crossing a row free of horizontal lines and content
  };
  // 200 px wide, panned 10 content units left so no line sits on the edge: at zoom 1 minor lines every
  // 20 px (10 lines); at 0.25 the minor grid (5 px) is skipped and only the major one (25 px) drawn.
  const Case cases[] = {{1, 10}, {0.25f, 8}};
  for (const auto& c : cases) {
    auto p = MakeProbe(Rect::FromXYWH(0, 0, 200, 100));
    p->SetMinZoom(0.25f);
    p->SetZoom(c.zoom);
    p->SetPan({-10, 0});
    auto surface = gfx::Surface::Create(200, 100);
    p->Draw(surface->Canvas());
    EXPECT_EQ(CountGridColumns(*surface, 52, background), c.lines) << "zoom " << c.zoom;
  }

  // Far from the origin a float step of 20 no longer moves past 1e9; the grid must still end.
  auto far = MakeProbe(Rect::FromXYWH(0, 0, 200, 100));
  far->SetPan({1e9f, 1e9f});
  auto surface = gfx::Surface::Create(200, 100);
  far->Draw(surface->Canvas());
}

}  // namespace
}  // namespace tirsane
