#include "tirsane/gfx/CanvasBands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tirsane/gfx/FontManager.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/gfx/Surface.h"

namespace tirsane::gfx {
namespace {

constexpr int kBandedWidth = 240, kBandedHeight = 180;

const std::shared_ptr<const Image>& BandedChecker() {
  static const std::shared_ptr<const Image> checker = [] {
    std::vector<uint32_t> pixels(16 * 16);
    for (int i = 0; i < 256; ++i)
      pixels[static_cast<size_t>(i)] = ((i / 16 + i % 16) % 2) ? 0xFF2060C0 : 0x80F0A020;
    return Image::FromPixels(16, 16, pixels);
  }();
  return checker;
}

Path BandedZigzag() {
  Path zigzag;
  zigzag.MoveTo(5, 170);
  for (int i = 1; i <= 12; ++i) zigzag.LineTo(5 + i * 19.3f, i % 2 ? 4.5f : 176);
  return zigzag;
}

// A busy picture whose shapes cross many band seams: fills, strokes, a layer, text with its halo, and
// images at their own size that several bands draw from at once.
void BandedPicture(Canvas& canvas) {
  canvas.DrawRect(Rect::FromXYWH(0, 0, kBandedWidth, kBandedHeight), FillPaint(0xFF20242A));
  for (int i = 0; i < 12; ++i)
    canvas.DrawImage(*BandedChecker(), Rect::FromXYWH(120 + (i % 4) * 20, 10 + (i / 4) * 41, 16, 16));
  Paint wide = StrokePaint(0xFFE0E0E0, 4);
  wide.Join = StrokeJoin::Round;
  canvas.DrawPath(BandedZigzag(), wide);
  canvas.DrawPath(BandedZigzag(), StrokePaint(0x8CFFFFFF, 1.4f));
  const int layer = canvas.SaveLayer(140);
  canvas.DrawCircle(160, 95, 60.3f, FillPaint(0xFFC03030));
  canvas.RestoreToCount(layer);
  const Font font(FontManager::MatchFamilyStyle("Inter", {}), 13);
  for (int i = 0; i < 8; ++i) {
    const float y = 14.6f + i * 22.3f;
    canvas.DrawTextHalo("Banded 33301", 30.25f, y, font, 1.5f, FillPaint(0xFF000000));
    canvas.DrawText("Banded 33301", 30.25f, y, font, FillPaint(0xFFFFFFFF));
  }
}

// What the drawing library resamples or rasterises coarsely comes out a little differently when a band's
// edge cuts it: an image scaled with linear sampling, a stroke with coarse antialiasing.
void BandedResampled(Canvas& canvas) {
  canvas.DrawImageRect(*BandedChecker(), Rect::FromXYWH(0, 0, 16, 16), Rect::FromXYWH(10.5f, 7.25f, 90, 150),
                       {FilterMode::Linear}, 200);
  Paint coarse = StrokePaint(0x8CFFFFFF, 1.4f);
  coarse.IsCoarseAntialias = true;
  canvas.DrawPath(BandedZigzag(), coarse);
}

std::vector<uint32_t> DrawnInBands(int bandCount, const std::function<void(Canvas&)>& setUp,
                                   const std::function<void(Canvas&)>& picture) {
  auto surface = Surface::Create(kBandedWidth, kBandedHeight);
  setUp(surface->Canvas());
  if (bandCount == 0) {
    picture(surface->Canvas());
    return surface->ReadPixels();
  }
  auto bands = CanvasBands::Split(surface->Canvas(), bandCount);
  EXPECT_NE(bands, nullptr);
  if (!bands) return {};
  EXPECT_EQ(bands->Count(), bandCount);
  bands->Draw([&picture](Canvas& band, const Rect&) { picture(band); });
  bands.reset();
  return surface->ReadPixels();
}

// How many pixels differ by more than `levels` in some channel (all of them when the sizes differ).
int DifferingPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int levels) {
  if (a.size() != b.size()) return static_cast<int>(std::max(a.size(), b.size()));
  int count = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    int worst = 0;
    for (int shift = 0; shift < 32; shift += 8)
      worst = std::max(worst, std::abs(static_cast<int>((a[i] >> shift) & 0xFF) -
                                       static_cast<int>((b[i] >> shift) & 0xFF)));
    count += worst > levels;
  }
  return count;
}

// Whatever the bands, the same pixels as one canvas over the whole target: under a plain canvas, a
// scaled and moved one and a clipped one. What is resampled comes within a level or two, and a coarse
// stroke cut by a seam within a sixteenth of its coverage or so in the odd pixel.
TEST(CanvasBands, BandsDrawThePicturesOneCanvasDraws) {
  const std::vector<std::pair<const char*, std::function<void(Canvas&)>>> setUps{
      {"plain", [](Canvas&) {}},
      {"scaled and moved",
       [](Canvas& c) {
         c.Translate(-7, 3);
         c.Scale(2);
       }},
      {"clipped", [](Canvas& c) { c.ClipRect(Rect::FromLTRB(12, 9, 201, 170)); }},
  };
  for (const auto& [name, setUp] : setUps) {
    SCOPED_TRACE(name);
    const std::vector<uint32_t> whole = DrawnInBands(0, setUp, BandedPicture),
                                resampled = DrawnInBands(0, setUp, BandedResampled);
    for (int count : {1, 3, 8, 17}) {
      EXPECT_EQ(DrawnInBands(count, setUp, BandedPicture), whole) << count << " bands";
      const std::vector<uint32_t> banded = DrawnInBands(count, setUp, BandedResampled);
      EXPECT_LE(DifferingPixels(banded, resampled, 16), 4) << count << " bands";
      EXPECT_EQ(DifferingPixels(banded, resampled, 64), 0) << count << " bands";
    }
  }
}

// Each band's bounds are its rows in the canvas's coordinates, the bands one after another over the clip.
TEST(CanvasBands, BandsShareTheClipsRowsOut) {
  auto surface = Surface::Create(kBandedWidth, kBandedHeight);
  Canvas& canvas = surface->Canvas();
  canvas.Translate(0, 10);
  canvas.Scale(2);
  canvas.ClipRect(Rect::FromLTRB(5, 0, 100, 80));  // device rows 10 … 170
  auto bands = CanvasBands::Split(canvas, 4);
  ASSERT_NE(bands, nullptr);
  ASSERT_EQ(bands->Count(), 4);
  EXPECT_FLOAT_EQ(bands->Bounds(0).Top, 0);
  EXPECT_FLOAT_EQ(bands->Bounds(3).Bottom, 80);
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(bands->Bounds(i).Left, 5);
    EXPECT_FLOAT_EQ(bands->Bounds(i).Right, 100);
    EXPECT_FLOAT_EQ(bands->Bounds(i).Height(), 20);
    if (i > 0) {
      EXPECT_FLOAT_EQ(bands->Bounds(i).Top, bands->Bounds(i - 1).Bottom);
    }
  }
  // Never more bands than rows.
  canvas.ClipRect(Rect::FromLTRB(5, 0, 100, 1));
  bands = CanvasBands::Split(canvas, 8);
  ASSERT_NE(bands, nullptr);
  EXPECT_EQ(bands->Count(), 2);
}

TEST(CanvasBands, TargetsThatCannotBeSplitAreRefused) {
  const std::vector<std::pair<const char*, std::function<void(Canvas&)>>> cases{
      {"rotated", [](Canvas& c) { c.Rotate(10); }},
      {"mirrored", [](Canvas& c) { c.Scale(-1, 1); }},
      {"rounded clip", [](Canvas& c) { c.ClipRoundRect(Rect::FromLTRB(10, 10, 100, 100), 8, 8, true); }},
      {"clip off whole pixels", [](Canvas& c) { c.ClipRect(Rect::FromLTRB(10.5f, 10, 100, 100), true); }},
      {"nothing to draw", [](Canvas& c) { c.ClipRect(Rect::FromLTRB(10, 10, 10, 100)); }},
      {"layer off the corner", [](Canvas& c) { c.SaveLayer(Rect::FromLTRB(20, 20, 100, 100), 128); }},
  };
  for (const auto& [name, setUp] : cases) {
    auto surface = Surface::Create(kBandedWidth, kBandedHeight);
    setUp(surface->Canvas());
    EXPECT_EQ(CanvasBands::Split(surface->Canvas(), 4), nullptr) << name;
  }
  auto surface = Surface::Create(kBandedWidth, kBandedHeight);
  EXPECT_EQ(CanvasBands::Split(surface->Canvas(), 0), nullptr);
}

}  // namespace
}  // namespace tirsane::gfx
