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
  // A pixel clip cuts the shape: the drawing library rasterises a cut shape a little differently from
  // the whole one, so a kept mask may differ by one level in the odd pixel.
  bool Cut = false;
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
      {"pixel clip", true, stroke, [](Canvas& c) { c.ClipRect(Rect::FromLTRB(10, 10, 40, 30)); }, true},
      {"opaque fill in a pixel clip", false, fill,
       [](Canvas& c) { c.ClipRect(Rect::FromLTRB(10, 10, 40, 30)); }, true},
      {"two pixel clips", false, fill,
       [](Canvas& c) {
         Path two;
         two.AddRect(Rect::FromLTRB(0, 0, 30, 20));
         two.AddRect(Rect::FromLTRB(40, 20, 72, 48));
         c.ClipPath(two);
       },
       true},
      {"whole inside a pixel clip", false, fill, [](Canvas& c) { c.ClipRect(Rect::FromLTRB(2, 2, 70, 46)); }},
      {"clipped away", false, fill, [](Canvas& c) { c.ClipRect(Rect::FromLTRB(64, 42, 72, 48)); }},
      {"clip restored", false, fill,
       [](Canvas& c) {
         c.Save();
         c.ClipRect(Rect::FromLTRB(10, 10, 20, 20));
         c.Restore();
       }},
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
    // The first frame draws directly and remembers the shape; the next ones blend its kept coverage,
    // to the same pixels.
    for (int frame = 0; frame < 3; ++frame)
      EXPECT_LE(MaskTestLargestDifference(direct, MaskTestFrame(c, true)), c.Cut ? 1 : 0)
          << "frame " << frame;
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
      EXPECT_EQ(MaskTestLargestDifference(direct, MaskTestFrame(changed, true)), 0) << "frame " << frame;
  }
}

// Round rectangles keep their coverage: a frame that draws them again gives the pixels the first one
// drew directly, at every sub-pixel position, radius, style and opacity, clipped or not.
TEST(CanvasPathMask, RoundRectanglesDrawTheSameFrameAfterFrame) {
  struct Style {
    const char* Name;
    PaintStyle Kind;
    Color Ink;
    float Width;
  };
  const Style styles[] = {
      {"opaque fill", PaintStyle::Fill, Color(0xFF3A3D42), 0},
      {"translucent fill", PaintStyle::Fill, Color(0x80FFC040), 0},
      {"opaque border", PaintStyle::Stroke, Color(0xFF8A8F97), 1},
      {"translucent wide border", PaintStyle::Stroke, Color(0x604F8CFF), 2.5f},
  };
  const std::function<void(Canvas&)> clips[] = {
      nullptr,
      [](Canvas& c) { c.ClipRect(Rect::FromLTRB(3, 2, 60, 40)); },
      [](Canvas& c) { c.ClipRect(Rect::FromLTRB(3.5f, 2.25f, 60, 40), true); },
      [](Canvas& c) { c.Translate(-6, -4); },  // across the target's own edge
      // Some inside the cross between its corners, where it lets every pixel through, some across them.
      [](Canvas& c) { c.ClipRoundRect(Rect::FromLTRB(0.5f, 1.25f, 70, 47.5f), 7, 7, true); },
  };
  auto frame = [&](const Style& style, const std::function<void(Canvas&)>& clip) {
    auto surface = Surface::Create(kMaskTestWidth, kMaskTestHeight);
    Canvas& canvas = surface->Canvas();
    canvas.Clear(Color(0xFF202428));
    if (clip) clip(canvas);
    Paint paint;
    paint.IsAntialias = true;
    paint.Style = style.Kind;
    paint.StrokeWidth = style.Width;
    paint.Color = style.Ink;
    for (int i = 0; i < 12; ++i) {
      const float x = 1 + (i % 4) * 17 + 0.13f * static_cast<float>(i),
                  y = 1 + (i / 4) * 15 + 0.31f * (i % 3);
      canvas.DrawRoundRect(Rect::FromXYWH(x, y, 15.5f - (i % 3), 12), 2 + (i % 4) * 1.5f, 2 + (i % 4) * 1.5f,
                           paint);
    }
    return surface->ReadPixels();
  };
  for (const Style& style : styles) {
    for (std::size_t clip = 0; clip < std::size(clips); ++clip) {
      SCOPED_TRACE(std::string(style.Name) + ", clip " + std::to_string(clip));
      const std::vector<uint32_t> first = frame(style, clips[clip]);
      for (int again = 0; again < 2; ++again)
        EXPECT_EQ(MaskTestLargestDifference(first, frame(style, clips[clip])), 0) << "frame " << again + 2;
    }
  }
}

// A fill that ends on the target's edge is not cut by it; a border centred on that edge is. Either way
// a frame that draws them again gives the first frame's pixels.
TEST(CanvasPathMask, ShapesEndingOnTheTargetsEdgeDrawTheSameFrameAfterFrame) {
  auto frame = [](PaintStyle style, Color ink) {
    auto surface = Surface::Create(kMaskTestWidth, kMaskTestHeight);
    Canvas& canvas = surface->Canvas();
    canvas.Clear(Color(0xFF202428));
    Paint paint;
    paint.IsAntialias = true;
    paint.Style = style;
    paint.StrokeWidth = 1;
    paint.Color = ink;
    canvas.DrawRoundRect(Rect::FromLTRB(0, 0, 30.4f, 20.7f), 6, 6, paint);
    canvas.DrawRoundRect(Rect::FromLTRB(40.6f, 26.2f, 72, 48), 6, 6, paint);
    canvas.DrawRoundRect(Rect::FromLTRB(0, 26.5f, 30, 48), 4, 4, paint);
    return surface->ReadPixels();
  };
  for (PaintStyle style : {PaintStyle::Fill, PaintStyle::Stroke}) {
    for (Color ink : {Color(0xFF3A3D42), Color(0x80FFC040)}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(style)) + " " + std::to_string(ink.Alpha()));
      const std::vector<uint32_t> first = frame(style, ink);
      for (int again = 0; again < 2; ++again)
        EXPECT_EQ(MaskTestLargestDifference(first, frame(style, ink)), 0);
    }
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
