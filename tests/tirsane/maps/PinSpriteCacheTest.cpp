#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "tirsane/gfx/Surface.h"
#include "tirsane/maps/PinSpriteCache.h"

namespace tirsane::maps {
namespace {

int Channel(uint32_t argb, int shift) {
  return static_cast<int>((argb >> shift) & 0xFF);
}

// The largest difference in any channel of any pixel.
int MaxDifference(const gfx::Surface& a, const gfx::Surface& b) {
  const std::vector<uint32_t> left = a.ReadPixels(), right = b.ReadPixels();
  int worst = 0;
  for (size_t i = 0; i < left.size(); ++i)
    for (int shift = 0; shift < 32; shift += 8)
      worst = std::max(worst, std::abs(Channel(left[i], shift) - Channel(right[i], shift)));
  return worst;
}

// A picture-drawn pin lands within a sixteenth of a pixel of the drawn one, at any sub-pixel spot and
// device scale; an edge moved that far in x and y changes a pixel by about an eighth of the colours'
// contrast.
TEST(PinSpriteCacheTest, PictureMatchesDrawnPinAtSubPixelOffsets) {
  const std::vector<PinLook> looks{{PinShape::Dot, 0xFF1E3A8A, 0xFF1E3A8A, 4.5f},
                                   {PinShape::HollowDot, 0xFFFFFFFF, 0xFF111827, 4.5f},
                                   {PinShape::DashedDot, 0xFFFFFFFF, 0xFF6B7280, 4.5f},
                                   {PinShape::Diamond, 0xFFDC2626, 0xFFFFFFFF, 4.5f},
                                   {PinShape::Square, 0xFF16A34A, 0xFF111827, 3}};
  const std::vector<gfx::Point> offsets{
      {0, 0}, {0.3f, 0.7f}, {0.5f, 0.125f}, {0.93f, 0.44f}, {0.0625f, 0.96f}};
  PinSpriteCache cache;
  for (const float scale : {1.0f, 2.0f}) {
    for (const PinLook& look : looks) {
      for (const gfx::Point offset : offsets) {
        auto drawn = gfx::Surface::Create(80, 80), sprite = gfx::Surface::Create(80, 80);
        for (gfx::Surface* surface : {drawn.get(), sprite.get()}) {
          surface->Canvas().Clear(0xFFF0F0F0);
          surface->Canvas().Scale(scale);
        }
        const gfx::Point at{15 + offset.X, 17 + offset.Y};
        PinSpriteCache::Paint(drawn->Canvas(), look, at);
        cache.Draw(sprite->Canvas(), look, at);
        SCOPED_TRACE(::testing::Message() << "shape " << static_cast<int>(look.Shape) << " scale " << scale
                                          << " at " << at.X << "," << at.Y);
        EXPECT_LE(MaxDifference(*drawn, *sprite), 32);
        // And the comparison notices a pin half a pixel off.
        auto shifted = gfx::Surface::Create(80, 80);
        shifted->Canvas().Clear(0xFFF0F0F0);
        shifted->Canvas().Scale(scale);
        PinSpriteCache::Paint(shifted->Canvas(), look, {at.X + 0.5f / scale, at.Y});
        EXPECT_GT(MaxDifference(*drawn, *shifted), 32);
      }
    }
  }
}

// A rotated canvas has no whole-pixel spot for a picture; the pin is drawn as shapes there.
TEST(PinSpriteCacheTest, RotatedCanvasDrawsShapes) {
  const PinLook look{PinShape::Diamond, 0xFFDC2626, 0xFF111827, 4.5f};
  auto drawn = gfx::Surface::Create(60, 60), sprite = gfx::Surface::Create(60, 60);
  for (gfx::Surface* surface : {drawn.get(), sprite.get()}) {
    surface->Canvas().Translate(30, 30);
    surface->Canvas().Rotate(30);
  }
  PinSpriteCache::Paint(drawn->Canvas(), look, {0.3f, 0.2f});
  PinSpriteCache cache;
  cache.Draw(sprite->Canvas(), look, {0.3f, 0.2f});
  EXPECT_EQ(drawn->ReadPixels(), sprite->ReadPixels());
}

}  // namespace
}  // namespace tirsane::maps
