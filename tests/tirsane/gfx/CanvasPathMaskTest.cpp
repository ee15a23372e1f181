#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/gfx/Shader.h"
#include "tirsane/gfx/Surface.h"

namespace tirsane::gfx {
namespace {

constexpr int kMaskTestWidth = 72;
constexpr int kMaskTestHeight = 48;

// A connection-like curve and a card-like ring with a hole, in local units.
Path MaskTestShape(bool curve) {
  Path path;
  if (curve) {
    path.MoveTo(6, 8);
    path.CubicTo(60, 8, 10, 40, 64, 40);
  } else {
    path.AddRoundRect(Rect::FromLTRB(8, 6, 60, 40), 6, 6);
    path.AddOval(Rect::FromLTRB(20, 14, 40, 30));
    path.SetFillType(PathFillType::EvenOdd);
  }
  return path;
}

struct MaskTestCase {
  const char* Name;
  bool Curve;
  Paint Ink;
  std::function<void(Canvas&)> Setup;
};

// One frame: a dark background, the case's transform, clip or layer, then the path.
std::vector<uint32_t> MaskTestFrame(const MaskTestCase& c, bool cacheable) {
  auto surface = Surface::Create(kMaskTestWidth, kMaskTestHeight);
  Canvas& canvas = surface->Canvas();
  canvas.Clear(Color(0xFF202428));
  const int saved = canvas.Save();
  if (c.Setup) c.Setup(canvas);
  Path path = MaskTestShape(c.Curve);
  path.SetIsVolatile(!cacheable);
  canvas.DrawPath(path, c.Ink);
  canvas.RestoreToCount(saved);
  return surface->ReadPixels();
}

// The largest difference of one channel between two frames.
int MaskTestLargestDifference(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  int largest = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    for (int shift = 0; shift < 32; shift += 8)
      largest = std::max(largest, std::abs(static_cast<int>((a[i] >> shift) & 0xff) -
                                           static_cast<int>((b[i] >> shift) & 0xff)));
  return largest;
}

TEST(CanvasPathMask, ANonVolatilePathDrawsAsTheVolatileOneFrameAfterFrame) {
  Paint stroke;
  stroke.Color = Color(0xFF8A8F97);
  stroke.Style = PaintStyle::Stroke;
  stroke.StrokeWidth = 1.5f;
  stroke.IsAntialias = true;
  Paint translucent = stroke;
  translucent.Color = Color(0x784F8CFF);
  Paint fill = stroke;
  fill.Style = PaintStyle::Fill;
  Paint gradient = fill;
  gradient.Shader = Shader::CreateLinearGradient({0, 0}, {72, 0}, {Color(0xFFFF0000), Color(0xFF0000FF)});
  const MaskTestCase cases[] = {
      {"stroke", true, stroke, nullptr},
      {"translucent stroke", true, translucent, nullptr},
      {"even-odd fill", false, fill, nullptr},
      {"whole-pixel offset", true, stroke, [](Canvas& c) { c.Translate(5, 3); }},
      {"half zoom at a fraction", true, stroke,
       [](Canvas& c) {
         c.Translate(10.3f, 4.7f);
         c.Scale(0.5f);
       }},
      {"pixel clip", true, stroke, [](Canvas& c) { c.ClipRect(Rect::FromLTRB(10, 10, 40, 30)); }},
      {"across a fractional clip", true, stroke,
       [](Canvas& c) { c.ClipRect(Rect::FromLTRB(10.5f, 10.25f, 40, 30), true); }},
      {"inside a fractional clip", true, stroke,
       [](Canvas& c) { c.ClipRect(Rect::FromLTRB(0.5f, 0.25f, 71.5f, 47.75f), true); }},
      {"clipped to a rounded rectangle", false, fill,
       [](Canvas& c) { c.ClipRoundRect(Rect::FromLTRB(4, 4, 50, 40), 8, 8, true); }},
      {"inside a layer", false, fill, [](Canvas& c) { c.SaveLayer(160); }},
      {"gradient", false, gradient, nullptr},
  };
  for (const MaskTestCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::vector<uint32_t> direct = MaskTestFrame(c, false);
    // The first frame draws directly and remembers the shape; the next ones blend its kept coverage.
    for (int frame = 0; frame < 3; ++frame)
      EXPECT_LE(MaskTestLargestDifference(direct, MaskTestFrame(c, true)), 1) << "frame " << frame;
  }
}

TEST(CanvasPathMask, AMovedOrRestyledPathIsNotTakenForTheKeptOne) {
  MaskTestCase c{"curve", true, Paint{}, nullptr};
  c.Ink.Style = PaintStyle::Stroke;
  c.Ink.StrokeWidth = 2;
  c.Ink.IsAntialias = true;
  c.Ink.Color = Color(0xFFFFFFFF);
  for (int frame = 0; frame < 2; ++frame) MaskTestFrame(c, true);
  const std::vector<uint32_t> kept = MaskTestFrame(c, true);
  struct Change {
    const char* Name;
    std::function<void(MaskTestCase&)> Apply;
  };
  const Change changes[] = {
      {"moved a quarter pixel",
       [](MaskTestCase& m) { m.Setup = [](Canvas& cv) { cv.Translate(0.25f, 0); }; }},
      {"wider", [](MaskTestCase& m) { m.Ink.StrokeWidth = 3; }},
      {"recoloured", [](MaskTestCase& m) { m.Ink.Color = Color(0xFF4F8CFF); }},
      {"zoomed", [](MaskTestCase& m) { m.Setup = [](Canvas& cv) { cv.Scale(0.9f); }; }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.Name);
    MaskTestCase changed = c;
    change.Apply(changed);
    const std::vector<uint32_t> direct = MaskTestFrame(changed, false);
    EXPECT_GT(MaskTestLargestDifference(kept, direct), 16) << "the change shows";
    for (int frame = 0; frame < 2; ++frame)
      EXPECT_LE(MaskTestLargestDifference(direct, MaskTestFrame(changed, true)), 1) << "frame " << frame;
  }
}

TEST(CanvasPathMask, VolatilityTakesNoPartInEquality) {
  Path a = MaskTestShape(true);
  Path b = a;
  b.SetIsVolatile(false);
  EXPECT_TRUE(a.IsVolatile());
  EXPECT_FALSE(b.IsVolatile());
  EXPECT_EQ(a, b);
}

}  // namespace
}  // namespace tirsane::gfx
