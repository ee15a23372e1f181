#include "tirsane/maps/HatchTiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/gfx/Shader.h"
#include "tirsane/gfx/Surface.h"

namespace tirsane::maps {
namespace {

constexpr int kHatchSide = 90;
constexpr gfx::Color kHatchInk = 0xBFE6E8EC;

// An area whose outline falls between pixels.
gfx::Path HatchedArea() {
  gfx::Path path;
  path.MoveTo(10.3f, 12.6f);
  path.LineTo(81.2f, 9.4f);
  path.LineTo(77.7f, 80.1f);
  path.LineTo(14.5f, 71.8f);
  path.Close();
  return path;
}

// How far apart two pictures are: the largest difference in any channel well inside the area (a pixel
// and its four neighbours wholly covered), and elsewhere.
struct HatchApart {
  int Inside = 0;
  int Edge = 0;
};

HatchApart CompareHatching(const gfx::Surface& a, const gfx::Surface& b) {
  auto mask = gfx::Surface::Create(kHatchSide, kHatchSide);
  mask->Canvas().DrawPath(HatchedArea(), gfx::FillPaint(gfx::Colors::Black));
  const std::vector<uint32_t> left = a.ReadPixels(), right = b.ReadPixels(), covered = mask->ReadPixels();
  HatchApart apart;
  for (int y = 0; y < kHatchSide; ++y) {
    for (int x = 0; x < kHatchSide; ++x) {
      const size_t i = static_cast<size_t>(y * kHatchSide + x);
      int worst = 0;
      for (int shift = 0; shift < 32; shift += 8)
        worst = std::max(worst, std::abs(static_cast<int>((left[i] >> shift) & 0xFF) -
                                         static_cast<int>((right[i] >> shift) & 0xFF)));
      const bool whole = (covered[i] >> 24) == 0xFF && x > 0 && y > 0 && x + 1 < kHatchSide &&
                         y + 1 < kHatchSide && (covered[i - 1] >> 24) == 0xFF &&
                         (covered[i + 1] >> 24) == 0xFF && (covered[i - kHatchSide] >> 24) == 0xFF &&
                         (covered[i + kHatchSide] >> 24) == 0xFF;
      (whole ? apart.Inside : apart.Edge) = std::max(whole ? apart.Inside : apart.Edge, worst);
    }
  }
  return apart;
}

// An area filled with a tile repeated shows the hatching that stroking its lines through the area's
// outline shows: the same pixels within a level inside, within a sixth of the ink or so on the
// outline, at any phase and at the device scales the map draws at.
TEST(HatchTiles, ATileRepeatedIsTheHatchingStrokedThroughTheOutline) {
  HatchTiles tiles;
  for (const int period : {6, 9, 12}) {
    const float width = 1.6f * static_cast<float>(period) / 6;
    for (const int phase : {0, 19, 170, 64 * period - 1}) {
      SCOPED_TRACE(::testing::Message() << "period " << period << " phase " << phase);
      auto stroked = gfx::Surface::Create(kHatchSide, kHatchSide),
           tiled = gfx::Surface::Create(kHatchSide, kHatchSide);
      for (gfx::Surface* s : {stroked.get(), tiled.get()}) s->Canvas().Clear(0xFF202428);
      // The lines x + y = phase + k · period, stroked as the map strokes them, through the outline.
      const float at = static_cast<float>(phase) / HatchTiles::PhaseSteps;
      gfx::Path lines;
      for (int k = -30; k <= 30; ++k) {
        const float sum = at + static_cast<float>(k * period);
        lines.MoveTo(sum + kHatchSide, -static_cast<float>(kHatchSide));
        lines.LineTo(sum - 2.0f * kHatchSide, 2.0f * kHatchSide);
      }
      gfx::Paint stroke = gfx::StrokePaint(kHatchInk, width);
      stroke.Cap = gfx::StrokeCap::Round;
      stroke.Join = gfx::StrokeJoin::Round;
      stroke.IsCoarseAntialias = true;
      stroked->Canvas().Save();
      stroked->Canvas().ClipPath(HatchedArea(), true);
      stroked->Canvas().DrawPath(lines, stroke);
      stroked->Canvas().Restore();
      // The tile placed a whole number of periods away, so every copy lands on the same lines.
      gfx::Paint fill = gfx::FillPaint(gfx::Colors::Black);
      fill.Shader =
          gfx::Shader::CreateImage(tiles.Find(period, phase, width, kHatchInk),
                                   gfx::Matrix::CreateTranslation(static_cast<float>(3 * period), 0));
      tiled->Canvas().DrawPath(HatchedArea(), fill);
      const HatchApart apart = CompareHatching(*stroked, *tiled);
      EXPECT_LE(apart.Inside, 1);
      EXPECT_LE(apart.Edge, 40);
    }
  }
  // Kept: the same tile for the same hatching, wherever its phase wraps.
  EXPECT_EQ(tiles.Find(6, 19, 1.6f, kHatchInk),
            tiles.Find(6, 19 + 6 * HatchTiles::PhaseSteps, 1.6f, kHatchInk));
  EXPECT_NE(tiles.Find(6, 19, 1.6f, kHatchInk), tiles.Find(6, 20, 1.6f, kHatchInk));
}

}  // namespace
}  // namespace tirsane::maps
