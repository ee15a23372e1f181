/*
 * Compares labels drawn through LabelSprites, which keeps pictures of them, with the same labels
 * drawn straight onto a canvas. Each check paints equal backdrops, one by each route, and looks at
 * the largest channel difference between their pixels. The number of kept pictures then shows when
 * one is reused, when another is made and when the label is drawn without one.
 */
#include "tirsane/maps/LabelSprites.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/FontManager.h"
#include "tirsane/gfx/Surface.h"

namespace tirsane::maps {
namespace {

// Gives the worst difference over the four 8-bit channels, from 0 to 255. Both surfaces must have
// the same size, because the left one's length drives the index into both.
int MaxLabelDifference(const gfx::Surface& a, const gfx::Surface& b) {
  const std::vector<uint32_t> left = a.ReadPixels(), right = b.ReadPixels();
  int worst = 0;
  for (size_t i = 0; i < left.size(); ++i)
    for (int shift = 0; shift < 32; shift += 8)
      worst = std::max(worst, std::abs(static_cast<int>((left[i] >> shift) & 0xFF) -
                                       static_cast<int>((right[i] >> shift) & 0xFF)));
  return worst;
}

struct TurnedLabel {
  gfx::Point At;
  float Angle;

  // Moving to At, turning and moving back makes the label rotate about its own anchor. The halo
  // goes first so that the text lies on top of it, and restoring the count undoes all three
  // transforms.
  void Paint(gfx::Canvas& canvas) const {
    static const gfx::Font font(gfx::FontManager::MatchFamilyStyle("Inter", {}), 11);
    const int saved = canvas.Save();
    canvas.Translate(At.X, At.Y);
    canvas.Rotate(Angle);
    canvas.Translate(-At.X, -At.Y);
    canvas.DrawTextHalo("Road 27", At.X - 20, At.Y, font, 1.5f, gfx::FillPaint(0xFF1B1D21));
    canvas.DrawText("Road 27", At.X - 20, At.Y, font, gfx::FillPaint(0xFFE6E8EC));
    canvas.RestoreToCount(saved);
  }
  // Text, size, colours and angle repeat what Paint uses and must change along with it. The
  // position is left out, as Draw receives it separately.
  LabelSprites::Look Look() const { return {"Road 27", 1, 11, 0, 0xFF1B1D21, 0xFFE6E8EC, Angle}; }
  gfx::Rect Extent() const { return gfx::Rect::FromLTRB(At.X - 36, At.Y - 30, At.X + 36, At.Y + 30); }
};

// The clear comes before the scale, and the surface stays 160 by 120 device pixels, so at scale 2
// it shows 80 by 60 units.
std::unique_ptr<gfx::Surface> Backdrop(float scale) {
  auto surface = gfx::Surface::Create(160, 120);
  surface->Canvas().Clear(0xFF40464E);
  surface->Canvas().Scale(scale);
  return surface;
}

// A turned label from its picture shows what drawing it shows, within rounding, wherever it sits
// within its pixel and at any device scale; and the comparison notices a label a pixel off.
TEST(LabelSprites, PictureMatchesTheLabelDrawn) {
  LabelSprites sprites;
  for (const float scale : {1.0f, 2.0f}) {
    for (const float angle : {-38.5f, 7.25f, 61.0f}) {
      // These are fractions of a unit, so 0.3 is 0.3 of a device pixel at scale 1 and 0.6 at scale
      // 2.
      for (const gfx::Point offset : {gfx::Point{0, 0}, {0.3f, 0.7f}, {0.5f, 0.125f}, {0.93f, 0.44f}}) {
        const TurnedLabel label{{40 + offset.X, 31 + offset.Y}, angle};
        SCOPED_TRACE(::testing::Message()
                     << "scale " << scale << " angle " << angle << " at " << label.At.X << "," << label.At.Y);
        auto drawn = Backdrop(scale), pictured = Backdrop(scale), shifted = Backdrop(scale);
        label.Paint(drawn->Canvas());
        sprites.Draw(pictured->Canvas(), label.Look(), label.At, label.Extent(),
                     [&](gfx::Canvas& canvas) { label.Paint(canvas); });
        EXPECT_LE(MaxLabelDifference(*drawn, *pictured), 8);
        // One device pixel is 1 / scale units, so the shift is 0.5 at scale 2. The large
        // difference it must cause shows that the limit of 8 above is a strict one.
        TurnedLabel{{label.At.X + 1 / scale, label.At.Y}, angle}.Paint(shifted->Canvas());
        EXPECT_GT(MaxLabelDifference(*drawn, *shifted), 64);
      }
    }
  }
}

// Moved by whole pixels a label keeps its picture; moved within its pixel, it gets another. A canvas
// with no whole-pixel spot for a picture has the label drawn.
TEST(LabelSprites, PicturesAreKeptAcrossWholePixelMovesOnly) {
  LabelSprites sprites;
  auto surface = Backdrop(1);
  // The three spots share the fractions .3 and .6 and differ by whole pixels, such as +5 and -2,
  // so one picture serves them all; moving x to 40.8 below needs a second.
  for (const gfx::Point at : {gfx::Point{40.3f, 31.6f}, {45.3f, 29.6f}, {80.3f, 60.6f}}) {
    const TurnedLabel label{at, 12};
    sprites.Draw(surface->Canvas(), label.Look(), at, label.Extent(),
                 [&](gfx::Canvas& c) { label.Paint(c); });
  }
  EXPECT_EQ(sprites.Count(), 1);
  const TurnedLabel within{{40.8f, 31.6f}, 12};
  sprites.Draw(surface->Canvas(), within.Look(), within.At, within.Extent(),
               [&](gfx::Canvas& c) { within.Paint(c); });
  EXPECT_EQ(sprites.Count(), 2);

  auto drawn = Backdrop(1), pictured = Backdrop(1);
  // With the canvas itself turned by 5 degrees the label is drawn directly, so the pixels must be
  // identical and the count stays at 2.
  for (gfx::Surface* s : {drawn.get(), pictured.get()}) s->Canvas().Rotate(5);
  const TurnedLabel label{{50, 40}, 12};
  label.Paint(drawn->Canvas());
  sprites.Draw(pictured->Canvas(), label.Look(), label.At, label.Extent(),
               [&](gfx::Canvas& c) { label.Paint(c); });
  EXPECT_EQ(drawn->ReadPixels(), pictured->ReadPixels());
  EXPECT_EQ(sprites.Count(), 2);
}

}  // namespace
}  // namespace tirsane::maps
