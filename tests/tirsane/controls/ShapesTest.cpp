/*
 * Checks the shape elements, the separator and the image by the paths they build and by the pixels
 * they draw. Geometry is tested on paths, arrow heads and destination rectangles; drawing goes to
 * surfaces of a few pixels, read at chosen points or compared as ASCII pictures. Tests that rely
 * on theme colours keep a theme scope alive for their whole body. The image tests count loader
 * calls to pin down when a source is asked for and when the earlier answer, even an empty one, is
 * kept.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tirsane/controls/Arc.h"
#include "tirsane/controls/Arrow.h"
#include "tirsane/controls/Ellipse.h"
#include "tirsane/controls/Image.h"
#include "tirsane/controls/Line.h"
#include "tirsane/controls/Rectangle.h"
#include "tirsane/controls/RegularPolygon.h"
#include "tirsane/controls/Separator.h"
#include "tirsane/controls/VectorPath.h"
#include "tirsane/gfx/PixelAscii.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiElementTestApi.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

using gfx::Rect;

float DistanceFromCentre(gfx::Point p, const Rect& r) {
  return std::hypot(p.X - r.MidX(), p.Y - r.MidY());
}

// Points of a polygon path, one per vertex (the closing verb adds none).
std::vector<gfx::Point> Vertices(const gfx::Path& path) {
  return path.Points();
}

TEST(RegularPolygon, VerticesStartStraightUpAndStarsAlternateRadii) {
  const Rect box = Rect::FromXYWH(0, 0, 100, 100);
  struct Case {
    int sides;
    float inset;
    size_t vertices;
    float innerRadius;  // of odd vertices
  };
  // Fewer than three sides become three. A positive inset doubles the vertices and puts the odd
  // ones at 50 × (1 - inset): 0.5 gives 25, and 0.95 gives 2.5. A negative inset counts as none.
  const Case cases[] = {
      {5, 0.5f, 10, 25}, {2, 0, 3, 50}, {0, 0, 3, 50},
      {-7, 0, 3, 50},    {6, 0, 6, 50}, {5, 1, 10, 2.5f},  // an inset of 1 is held at 0.95
      {4, -0.3f, 4, 50},
  };
  for (const auto& c : cases) {
    RegularPolygon polygon;
    polygon.SetBounds(box);
    polygon.SetSides(c.sides);
    polygon.SetPointInset(c.inset);
    auto points = Vertices(polygon.BuildPath());
    ASSERT_EQ(points.size(), c.vertices) << c.sides << "/" << c.inset;
    EXPECT_NEAR(points[0].X, 50, 1e-4);
    // Together with X this puts the first vertex at the top centre whatever the number of sides.
    EXPECT_NEAR(points[0].Y, 0, 1e-4);
    for (size_t i = 0; i < points.size(); ++i) {
      // For a plain polygon the table repeats 50 as the inner radius, so both branches expect the
      // same distance.
      float expected = i % 2 == 1 ? c.innerRadius : 50;
      EXPECT_NEAR(DistanceFromCentre(points[i], box), expected, 1e-3) << c.sides << " vertex " << i;
    }
    EXPECT_EQ(polygon.BuildPath().Verbs().back(), gfx::PathVerb::Close);
  }
  // Clockwise on screen: the second vertex of a square-ish polygon lies to the right.
  RegularPolygon square;
  square.SetBounds(box);
  square.SetSides(4);
  // The box's right edge is at 100; a counter-clockwise path would have its second vertex at 0.
  EXPECT_NEAR(Vertices(square.BuildPath())[1].X, 100, 1e-4);
}

TEST(Arc, ClosedFullSweepIsASliceAndOpenFullSweepARing) {
  const Rect box = Rect::FromXYWH(0, 0, 40, 40);
  Arc slice;
  slice.SetBounds(box);
  slice.SetClosed(true);
  slice.SetSweepAngle(360);
  // A closed arc runs from the centre by a line to the start of the curve, then round. A full
  // sweep stops just short of 360°, since an arc that ends where it starts could come out empty.
  gfx::Path path = slice.BuildPath();
  EXPECT_EQ(path.Points().front(), (gfx::Point{20, 20})) << "starts at the centre";
  EXPECT_EQ(path.Verbs()[1], gfx::PathVerb::Line);
  gfx::Point end = path.LastPoint();
  EXPECT_NEAR(end.X, 20, 0.01f);  // 359.99° after twelve o'clock: a hair short of it
  // Falling short by 0.01° on a radius of 20 leaves the end about 0.0035 to the left of the start.
  EXPECT_LT(end.X, 20);
  EXPECT_NEAR(end.Y, 0, 0.01f);

  Arc ring;
  ring.SetBounds(box);
  ring.SetSweepAngle(360);
  gfx::Path full = ring.BuildPath();
  EXPECT_EQ(full.Verbs().front(), gfx::PathVerb::Move);
  // An open full sweep has no centre point, so it can use a complete closed ellipse and needs no
  // shortened arc.
  EXPECT_EQ(full.Verbs().back(), gfx::PathVerb::Close) << "the whole ellipse";
  EXPECT_EQ(full.TightBounds(), box);

  Arc open;  // the default: -90 sweeping 270, not closed
  open.SetBounds(box);
  EXPECT_NE(open.BuildPath().Verbs().back(), gfx::PathVerb::Close);
  EXPECT_NEAR(open.BuildPath().Points().front().Y, 0, 1e-4) << "starts at twelve o'clock";
}

TEST(Arrow, HeadsPointOutwardAndVanishWithTheShaft) {
  Arrow arrow;
  arrow.SetBounds(Rect::FromXYWH(0, 0, 100, 20));
  arrow.SetArrowStart(true);
  // The end head comes first and the start head second, and the checks below rely on that order.
  auto heads = arrow.Heads();
  ASSERT_EQ(heads.size(), 2u);
  // End head: tip at (100, 10), base 10 back, 11 wide.
  EXPECT_EQ(heads[0].Points()[0], (gfx::Point{100, 10}));
  EXPECT_EQ(heads[0].Points()[1], (gfx::Point{90, 15.5f}));
  EXPECT_EQ(heads[0].Points()[2], (gfx::Point{90, 4.5f}));
  EXPECT_EQ(heads[1].Points()[0], (gfx::Point{0, 10}));
  // The start head points left, so its base lies 10 to the right of its tip.
  EXPECT_EQ(heads[1].Points()[1].X, 10);

  // Zero length: only the shaft's round cap shows, as a dot.
  testing::ThemeScope theme;
  Arrow dot;
  // No width means no direction for a head to point in. The shaft shrinks to the point (5, 5), and
  // the cap of a 4 px stroke covers columns and rows 3 to 6 around it.
  dot.SetBounds(Rect::FromXYWH(5, 0, 0, 10));
  dot.SetArrowStart(true);
  dot.SetStroke(0xFFFFFFFF);
  dot.SetStrokeWidth(4);
  EXPECT_TRUE(dot.Heads().empty());
  auto surface = gfx::Surface::Create(10, 10);
  dot.Draw(surface->Canvas());
  EXPECT_EQ(gfx::testing::Ascii(*surface),
            "..........\n"
            "..........\n"
            "..........\n"
            "...++++...\n"
            "...+##+...\n"
            "...+##+...\n"
            "...++++...\n"
            "..........\n"
            "..........\n"
            "..........\n");
}

TEST(Line, DashesTenOnSixOffAndNothingWithoutWidth) {
  testing::ThemeScope theme;
  auto surface = gfx::Surface::Create(64, 4);
  Line line;
  line.SetBounds(Rect::FromXYWH(0, 0, 64, 4));
  line.SetDashLength(10);
  line.Draw(surface->Canvas());
  // Round caps reach one pixel past each dash's ends.
  for (int x : {2, 5, 8, 18, 21, 24, 34, 40}) EXPECT_EQ(surface->ReadPixel(x, 2).Alpha(), 255) << x;
  // Dashes repeat every 16, so the bare gaps, less the caps, are 11 to 15, 27 to 31 and 43 to 47.
  // The probes keep clear of their edges.
  for (int x : {12, 13, 28, 29, 44, 45}) EXPECT_EQ(surface->ReadPixel(x, 2).Alpha(), 0) << x;
  EXPECT_EQ(surface->ReadPixel(5, 2), Theme::Current()->Colors.Border) << "no stroke colour: Border";

  auto blank = gfx::Surface::Create(20, 4);
  Line none;
  none.SetBounds(Rect::FromXYWH(0, 0, 20, 4));
  // Zero means no line at all, not the thinnest one that can be drawn.
  none.SetStrokeWidth(0);
  none.Draw(blank->Canvas());
  EXPECT_EQ(blank->ReadPixel(10, 2).Alpha(), 0);
}

TEST(Rectangle, TransparentFillLeavesOnlyTheOutline) {
  testing::ThemeScope theme;
  auto surface = gfx::Surface::Create(10, 10);
  Rectangle rect;
  rect.SetBounds(Rect::FromXYWH(1, 1, 8, 8));
  // Alpha is 0 although the red channel is set: a transparent fill must neither paint nor be
  // replaced by a default colour.
  rect.SetFill(0x00FF0000);
  rect.SetStroke(0xFF00FF00);
  rect.SetStrokeWidth(2);
  rect.Draw(surface->Canvas());
  EXPECT_EQ(surface->ReadPixel(5, 5).Alpha(), 0);
  EXPECT_EQ(surface->ReadPixel(1, 5), gfx::Color(0xFF00FF00));

  // Disabled: the disabled tokens win over the element's own colours.
  rect.SetFill(0xFFFF0000);
  UiElementTestApi(rect).SetIsEffectivelyEnabled(false);
  // Drawn over the earlier picture; the opaque disabled colours have to cover both the empty
  // middle and the green outline.
  rect.Draw(surface->Canvas());
  EXPECT_EQ(surface->ReadPixel(5, 5), Theme::Current()->Colors.ControlDisabled);
  EXPECT_EQ(surface->ReadPixel(1, 5), Theme::Current()->Colors.BorderDisabled);
}

TEST(Separator, IsARuleAcrossTheMiddleThatTakesNoHits) {
  testing::ThemeScope theme;
  Separator rule;
  EXPECT_FALSE(rule.IsHitTestVisible());
  rule.SetOrientation(Orientation::Vertical);
  rule.SetThickness(2);
  rule.SetBounds(Rect::FromXYWH(0, 0, 6, 3));
  auto surface = gfx::Surface::Create(6, 3);
  rule.Draw(surface->Canvas());
  // A vertical rule 2 thick in a width of 6 takes columns 2 and 3 and runs the full height.
  EXPECT_EQ(gfx::testing::Ascii(*surface), "..##..\n..##..\n..##..\n");
}

TEST(VectorPath, FitsTheShapeAndIgnoresFlatOrBrokenData) {
  testing::ThemeScope theme;
  VectorPath triangle;
  triangle.SetBounds(Rect::FromXYWH(0, 0, 40, 20));
  // The data is 10 × 10 in bounds of 40 × 20. The smaller ratio, 20 / 10 = 2, sets the scale, and
  // the spare 20 of width is split into 10 on both sides.
  triangle.SetData("M0 0 L10 0 L10 10 Z");
  triangle.SetFill(0xFFFFFFFF);
  triangle.SetStrokeWidth(0);
  auto surface = gfx::Surface::Create(40, 20);
  triangle.Draw(surface->Canvas());
  // Scaled by 2 and centred: the corners land at (10,0), (30,0), (30,20).
  EXPECT_EQ(surface->ReadPixel(28, 2).Alpha(), 255);
  EXPECT_EQ(surface->ReadPixel(8, 2).Alpha(), 0);
  EXPECT_EQ(surface->ReadPixel(31, 2).Alpha(), 0);
  // Inside the scaled box but below the diagonal, so this pixel shows that a triangle was filled
  // and not its bounding box.
  EXPECT_EQ(surface->ReadPixel(12, 17).Alpha(), 0);

  VectorPath flat;
  flat.SetBounds(Rect::FromXYWH(0, 0, 40, 20));
  flat.SetData("M0 5 L10 5");
  // The flat line is valid data and parses. It has no height to scale by, so drawing skips it and
  // leaves the surface blank.
  ASSERT_TRUE(flat.ParsedPath().has_value());
  auto blank = gfx::Surface::Create(40, 20);
  flat.Draw(blank->Canvas());
  EXPECT_EQ(gfx::testing::Ascii(*blank).find_first_not_of(".\n"), std::string::npos);

  VectorPath broken;
  // The line command lacks its coordinates, which makes the whole string invalid; the move before
  // it is not kept.
  broken.SetData("M0 0 L");
  EXPECT_FALSE(broken.ParsedPath().has_value());
  broken.SetData("M0 0 L1 1");
  // New data is parsed afresh, so an earlier failure does not stick.
  EXPECT_TRUE(broken.ParsedPath().has_value());
}

// The left half is red and the right half blue, so a probe tells which part of the picture ended
// up there. For an odd width the middle column is blue: width 5 gives two red and three blue.
std::shared_ptr<const gfx::Image> RedBlue(int width, int height) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width * height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[static_cast<size_t>(y * width + x)] = x < width / 2 ? 0xFFFF0000 : 0xFF0000FF;
  return gfx::Image::FromPixels(width, height, pixels);
}

TEST(Image, StretchesIntoItsBounds) {
  Image image;
  image.SetBounds(Rect::FromXYWH(0, 0, 40, 40));
  struct Case {
    Stretch stretch;
    Rect expected;
  };
  // A 20 × 10 picture in a square of 40. Uniform takes the smaller ratio, 2, and UniformToFill the
  // larger, 4, which makes it 80 wide and lets 20 hang over on both sides. None keeps the size and
  // centres it.
  for (const Case& c : {Case{Stretch::None, Rect::FromXYWH(10, 15, 20, 10)},
                        Case{Stretch::Fill, Rect::FromXYWH(0, 0, 40, 40)},
                        Case{Stretch::Uniform, Rect::FromXYWH(0, 10, 40, 20)},
                        Case{Stretch::UniformToFill, Rect::FromXYWH(-20, 0, 80, 40)}}) {
    image.SetStretch(c.stretch);
    EXPECT_EQ(image.Destination(20, 10), c.expected) << static_cast<int>(c.stretch);
  }
}

TEST(Image, UniformToFillWithRoundCornersCropsToTheBounds) {
  Image image;
  image.SetBitmap(RedBlue(20, 10));
  image.SetStretch(Stretch::UniformToFill);
  image.SetCornerRadius(8);
  image.SetBounds(Rect::FromXYWH(0, 0, 40, 40));
  // Ten pixels wider than the image's bounds, so overflow would land on the surface and be seen.
  auto surface = gfx::Surface::Create(50, 40);
  image.Draw(surface->Canvas());
  EXPECT_EQ(surface->ReadPixel(0, 0).Alpha(), 0) << "rounded corner";
  EXPECT_EQ(surface->ReadPixel(10, 20), gfx::Color(0xFFFF0000));
  // The picture spans -20 to 60, so its colours meet at x 20; the probes at 10 and 30 lie on
  // either side.
  EXPECT_EQ(surface->ReadPixel(30, 20), gfx::Color(0xFF0000FF));
  EXPECT_EQ(surface->ReadPixel(45, 20).Alpha(), 0) << "the overflow is cut at the bounds";
}

TEST(Image, AsksTheSceneLoaderOncePerSource) {
  int asked = 0;
  // Declared before the image, which gets its address, so it outlives the image. The null result
  // plays the part of a missing asset.
  AssetLoader loader = [&](const std::string& path) -> std::shared_ptr<const gfx::Image> {
    ++asked;
    return path == "Assets/logo.png" ? RedBlue(4, 4) : nullptr;
  };
  // Image only reads the loader through its scene; the stand-in is never dereferenced.
  alignas(16) static char sceneStandIn;
  auto surface = gfx::Surface::Create(8, 8);
  Image image;
  image.SetBounds(Rect::FromXYWH(0, 0, 8, 8));
  image.SetSource("Assets/missing.png");
  UiElementTestApi(image).SetScene(reinterpret_cast<UiScene*>(&sceneStandIn), &loader);
  image.Draw(surface->Canvas());
  image.Draw(surface->Canvas());
  EXPECT_EQ(asked, 1) << "a missing asset is not asked for again";
  EXPECT_EQ(surface->ReadPixel(4, 4).Alpha(), 0);

  // A different source drops the remembered miss and is asked for once; the second draw uses the
  // stored picture.
  image.SetSource("Assets/logo.png");
  image.Draw(surface->Canvas());
  image.Draw(surface->Canvas());
  EXPECT_EQ(asked, 2);
  // Four source pixels over eight give a red half from 0 to 3, so x 1 is red.
  EXPECT_EQ(surface->ReadPixel(1, 4), gfx::Color(0xFFFF0000));

  image.SetBitmap(RedBlue(2, 2));
  // With the source cleared, the bitmap set directly is what gets drawn, and the loader is not
  // called.
  image.SetSource(std::nullopt);
  image.Draw(surface->Canvas());
  EXPECT_EQ(asked, 2) << "a bitmap wins";
}

TEST(Image, DrawnWithoutASceneRemembersTheSourceAndCachesNothing) {
  int asked = 0;
  AssetLoader loader = [&](const std::string&) -> std::shared_ptr<const gfx::Image> {
    ++asked;
    return RedBlue(4, 4);
  };
  alignas(16) static char sceneStandIn;
  auto surface = gfx::Surface::Create(8, 8);
  Image image;
  image.SetBounds(Rect::FromXYWH(0, 0, 8, 8));
  image.SetSource("Assets/logo.png");
  // Even this draw without a loader marks the source as resolved, and that is what the steps below
  // depend on.
  image.Draw(surface->Canvas());

  // The source was resolved, to nothing, while no loader was there: a loader that comes later is
  // not asked until the source changes.
  UiElementTestApi(image).SetScene(reinterpret_cast<UiScene*>(&sceneStandIn), &loader);
  image.Draw(surface->Canvas());
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(surface->ReadPixel(1, 4).Alpha(), 0);

  // Changing the path is what makes the image resolve again, now with the loader present.
  image.SetSource("Assets/logo@2x.png");
  image.Draw(surface->Canvas());
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(surface->ReadPixel(1, 4), gfx::Color(0xFFFF0000));
}

TEST(Ellipse, FillsTheInscribedEllipse) {
  testing::ThemeScope theme;
  Ellipse ellipse;
  ellipse.SetBounds(Rect::FromXYWH(0, 0, 20, 10));
  ellipse.SetFill(0xFFFFFFFF);
  // Without an outline the pixels come from the fill alone.
  ellipse.SetStrokeWidth(0);
  auto surface = gfx::Surface::Create(20, 10);
  ellipse.Draw(surface->Canvas());
  EXPECT_EQ(surface->ReadPixel(10, 5).Alpha(), 255);
  // Opposite corners of the bounds lie outside the inscribed ellipse; a filled rectangle would
  // colour them.
  EXPECT_EQ(surface->ReadPixel(0, 0).Alpha(), 0);
  // The far corner is probed as well, so a shape shifted towards one side would be noticed.
  EXPECT_EQ(surface->ReadPixel(19, 9).Alpha(), 0);
}

}  // namespace
}  // namespace tirsane
