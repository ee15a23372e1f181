/*
 * Paints a two-coloured image through the wipe onto a small surface and reads single pixels back.
 * The colour tells which part of the content landed at a place, and the alpha tells how far the
 * wipe has come there. Sizes are chosen so that expected columns can be worked out by hand.
 */
#include "tirsane/reveal/WipePainter.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/Surface.h"

namespace tirsane::reveal {
namespace {

// Red left half, blue right half.
std::shared_ptr<const gfx::Image> Halves(int width, int height) {
  // Row by row, width * height entries; for an odd width the middle column is blue, as width / 2
  // rounds down.
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) pixels[y * width + x] = x < width / 2 ? 0xFFFF0000u : 0xFF0000FFu;
  return gfx::Image::FromPixels(width, height, pixels);
}

TEST(WipePainter, HardWipeDrawsTheShownColumnsOnlyAndWithoutSeams) {
  auto content = Halves(96, 10);
  auto surface = gfx::Surface::Create(120, 20);
  // Bounds offset by (10, 5); half-pixel strips must tile without a lighter seam between them.
  WipePainter::Paint(&surface->Canvas(), content.get(), gfx::Rect::FromXYWH(10, 5, 96, 10), 0.5f,
                     WipeStyle::Hard, 1, WipeDirection::LeftToRight, 0);
  // A seam would show as an alpha below 255, so every column up to 71 is read, not a sample.
  for (int x = 10; x < 10 + 62; ++x) ASSERT_EQ(surface->ReadPixel(x, 8).Alpha(), 255) << x;
  EXPECT_EQ(surface->ReadPixel(30, 8).Argb, 0xFFFF0000u);
  EXPECT_EQ(surface->ReadPixel(65, 8).Argb, 0xFF0000FFu);
  // Column 80 lies inside the bounds, which end at 106, so it is the wipe that leaves it clear;
  // column 5 lies outside them.
  EXPECT_EQ(surface->ReadPixel(80, 8).Alpha(), 0);
  EXPECT_EQ(surface->ReadPixel(5, 8).Alpha(), 0);
}

TEST(WipePainter, ScaledContentAndStripAlpha) {
  // Content rendered at 2 pixels per unit into bounds of 48 × 5 units.
  auto content = Halves(96, 10);
  auto surface = gfx::Surface::Create(48, 5);
  WipePainter::Paint(&surface->Canvas(), content.get(), gfx::Rect::FromXYWH(0, 0, 48, 5), 0.5f,
                     WipeStyle::Fade, 2, WipeDirection::LeftToRight, 0);
  // 191 is three quarters of 255. Red still reads 255, so the colour comes back without the alpha
  // multiplied in.
  EXPECT_NEAR(surface->ReadPixel(10, 2).Alpha(), 191, 1);
  EXPECT_NEAR(surface->ReadPixel(10, 2).Red(), 255, 1);
  // Unit 40 is content pixel 80, in the blue half; ignoring the scale of 2 would give red here.
  EXPECT_NEAR(surface->ReadPixel(40, 2).Blue(), 255, 1);
}

TEST(WipePainter, PixelatedPieceSmallerThanItsBlockShowsOneColour) {
  // 48 pieces of 2 units each: a fresh piece's block of about 14 squeezes it into one pixel.
  auto content = Halves(96, 4);
  auto surface = gfx::Surface::Create(96, 4);
  WipePainter::Paint(&surface->Canvas(), content.get(), gfx::Rect::FromXYWH(0, 0, 96, 4), 0.01f,
                     WipeStyle::Pixelate, 1, WipeDirection::LeftToRight, 0);
  // Opposite corners of the first piece, which is 2 wide and 4 high.
  EXPECT_EQ(surface->ReadPixel(0, 0).Argb, surface->ReadPixel(1, 3).Argb);
  EXPECT_EQ(surface->ReadPixel(0, 0).Red(), 255);
}

TEST(WipePainter, MissingCanvasOrContentIsAnArgumentError) {
  auto content = Halves(4, 4);
  auto surface = gfx::Surface::Create(4, 4);
  // Progress is 1 and the bounds are not empty, so the null pointer is the one thing wrong in each
  // call.
  EXPECT_THROW(WipePainter::Paint(nullptr, content.get(), gfx::Rect::FromXYWH(0, 0, 4, 4), 1, WipeStyle::Hard,
                                  1, WipeDirection::LeftToRight, 0),
               base::ArgumentException);
  EXPECT_THROW(WipePainter::Paint(&surface->Canvas(), nullptr, gfx::Rect::FromXYWH(0, 0, 4, 4), 1,
                                  WipeStyle::Hard, 1, WipeDirection::LeftToRight, 0),
               base::ArgumentException);
}

}  // namespace
}  // namespace tirsane::reveal
