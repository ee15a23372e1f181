/*
 * Pins down when a canvas's fingerprint repeats, when it must differ and when there is none, and
 * how whole-pixel copies go out and back. Picture supplies one drawing with adjustable inputs, and
 * PrintOf plays it between BeginFingerprint and EndFingerprint on a new surface. The two calls
 * must come in pairs, with the saves made between them balanced. The last test takes no
 * fingerprint: it covers CopyPixelsTo and CopyPixelsFrom, including the part of the target a copy
 * may leave alone.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "base/Exceptions.h"
#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/gfx/Shader.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/gfx/Typeface.h"

namespace tirsane::gfx {
namespace {

constexpr Color kInk = 0xFF204080;

// A little of everything a page draws: a layer, a clip, a shape, a line of text and an image.
struct Picture {
  Color fill = kInk;
  float x = 4;
  const char* text = "Name";
  float textSize = 12;
  Matrix matrix = Matrix::Identity();
  Rect clip = Rect::FromLTRB(0, 0, 40, 30);
  uint8_t layerAlpha = 200;
  // The initializer runs for each Picture, so two default ones hold separate images with equal
  // pixels. Draw the same Picture twice where equal fingerprints are expected.
  std::shared_ptr<const Image> image = Image::FromPixels(2, 2, std::vector<uint32_t>(4, 0xFF00FF00u));
  float dashPhase = 0;

  // Both the save and the layer are closed before returning, which a fingerprint taken around this
  // call needs in order to have a value.
  void Draw(Canvas& canvas) const {
    canvas.Clear(Colors::White);
    canvas.Save();
    canvas.Concat(matrix);
    canvas.ClipRect(clip);
    canvas.DrawRoundRect(Rect::FromXYWH(x, 4, 20, 10), 3, 3, FillPaint(fill));
    Paint dashed = StrokePaint(kInk, 1);
    dashed.PathEffect = PathEffect::CreateDash({2, 2}, dashPhase);
    canvas.DrawLine(0, 20, 40, 20, dashed);
    canvas.SaveLayer(layerAlpha);
    canvas.DrawText(text, 2, 28, Font(Typeface::Default(), textSize), FillPaint(Colors::Black));
    canvas.Restore();
    canvas.DrawImage(*image, Rect::FromXYWH(30, 2, 4, 4));
    canvas.Restore();
  }
};

// Every call draws on its own surface, so equal results cannot depend on sharing one. The result
// is empty when EndFingerprint has no value to give.
std::optional<std::uint64_t> PrintOf(const Picture& picture, bool draw = false) {
  auto surface = Surface::Create(48, 32);
  surface->Canvas().BeginFingerprint(draw);
  picture.Draw(surface->Canvas());
  return surface->Canvas().EndFingerprint();
}

TEST(CanvasFingerprint, TheSameDrawingGivesTheSameValueAndAnyChangeAnother) {
  const Picture same;
  const std::optional<std::uint64_t> print = PrintOf(same);
  // Two empty optionals compare equal, so without this check the comparisons below would pass even
  // if no fingerprint were ever produced.
  ASSERT_TRUE(print);
  EXPECT_EQ(PrintOf(same), print);
  EXPECT_EQ(PrintOf(same, true), print) << "drawing while taking it makes no difference";

  struct Case {
    const char* name;
    std::function<void(Picture&)> change;
  };
  const Case cases[] = {
      {"a colour", [](Picture& p) { p.fill = 0xFF204081; }},
      {"a position by a fraction", [](Picture& p) { p.x = 4.25f; }},
      {"the text", [](Picture& p) { p.text = "Nama"; }},
      {"the font size", [](Picture& p) { p.textSize = 13; }},
      {"the matrix", [](Picture& p) { p.matrix = Matrix::CreateScale(2, 2); }},
      {"the clip", [](Picture& p) { p.clip = Rect::FromLTRB(0, 0, 40, 29); }},
      {"a layer's alpha", [](Picture& p) { p.layerAlpha = 201; }},
      {"an image with the same pixels",
       [](Picture& p) { p.image = Image::FromPixels(2, 2, std::vector<uint32_t>(4, 0xFF00FF00u)); }},
      {"a dash's phase", [](Picture& p) { p.dashPhase = 1; }},
  };
  for (const Case& c : cases) {
    Picture changed;
    c.change(changed);
    EXPECT_NE(PrintOf(changed), print) << c.name;
  }
}

TEST(CanvasFingerprint, WithoutDrawingThePixelsStayAndWithDrawingTheyAreAsEver) {
  const Picture picture;
  auto plain = Surface::Create(48, 32);
  picture.Draw(plain->Canvas());

  auto dry = Surface::Create(48, 32);
  // The picture begins by clearing to white, so over this black fill any drawing that got through
  // would show in the pixels.
  dry->Canvas().DrawRect(Rect::FromXYWH(0, 0, 48, 32), FillPaint(Colors::Black));
  const std::vector<uint32_t> before = dry->ReadPixels();
  dry->Canvas().BeginFingerprint(false);
  picture.Draw(dry->Canvas());
  EXPECT_TRUE(dry->Canvas().EndFingerprint());
  EXPECT_EQ(dry->ReadPixels(), before);
  // The picture's saves and restores must balance on a canvas that does not draw, too.
  EXPECT_EQ(dry->Canvas().SaveCount(), 1);

  auto drawn = Surface::Create(48, 32);
  drawn->Canvas().BeginFingerprint(true);
  picture.Draw(drawn->Canvas());
  EXPECT_TRUE(drawn->Canvas().EndFingerprint());
  EXPECT_EQ(drawn->ReadPixels(), plain->ReadPixels());
}

TEST(CanvasFingerprint, WhatItCannotStandForLeavesNoValue) {
  auto surface = Surface::Create(16, 16);
  Canvas& canvas = surface->Canvas();
  auto other = Surface::Create(4, 4);
  canvas.BeginFingerprint(false);
  other->DrawOnto(canvas, 2, 2);
  EXPECT_FALSE(canvas.EndFingerprint()) << "a surface's pixels may change under the same surface";

  canvas.BeginFingerprint(false);
  canvas.Save();
  // Ending without a value still ends the fingerprint, since the next BeginFingerprint must not
  // throw. The open save stays on the canvas and is closed by the Restore that follows.
  EXPECT_FALSE(canvas.EndFingerprint()) << "a save left open";
  canvas.Restore();

  canvas.Save();
  canvas.BeginFingerprint(true);
  canvas.Restore();
  EXPECT_FALSE(canvas.EndFingerprint()) << "a save closed that was opened before";

  canvas.BeginFingerprint(false);
  // The refused second begin leaves the first one running: the next EndFingerprint still returns a
  // value, though nothing was drawn. After that none is open, so ending again throws.
  EXPECT_THROW(canvas.BeginFingerprint(false), base::InvalidOperationException);
  EXPECT_TRUE(canvas.EndFingerprint());
  EXPECT_THROW(canvas.EndFingerprint(), base::InvalidOperationException);
}

TEST(CanvasFingerprint, PixelsCopyWholeOnlyWhereNothingClipsAndBackOnlyAtTheirSize) {
  auto surface = Surface::Create(5, 3);
  Canvas& canvas = surface->Canvas();
  canvas.DrawRect(Rect::FromXYWH(1, 1, 2, 1), FillPaint(kInk));
  std::vector<uint32_t> copy;
  ASSERT_TRUE(canvas.CopyPixelsTo(copy));
  EXPECT_EQ(copy.size(), 15u);
  const std::vector<uint32_t> drawn = surface->ReadPixels();

  canvas.Clear(Colors::White);
  canvas.Save();
  // A clip smaller than the 5 by 3 target blocks copying in both directions. The refused
  // CopyPixelsTo must also leave the vector as it was, because it is laid back further down.
  canvas.ClipRect(Rect::FromXYWH(0, 0, 2, 2));
  EXPECT_FALSE(canvas.CopyPixelsFrom(copy));
  EXPECT_FALSE(canvas.CopyPixelsTo(copy));
  canvas.Restore();
  // Even a fully opaque layer blocks the copy while it is open.
  canvas.SaveLayer(255);
  EXPECT_FALSE(canvas.CopyPixelsFrom(copy));
  canvas.Restore();
  // One pixel short of the 15 the target holds.
  EXPECT_FALSE(canvas.CopyPixelsFrom(std::vector<uint32_t>(14)));
  // The canvas was cleared to white, so finding the drawn pixels here would mean that a refused
  // copy had been written after all.
  EXPECT_NE(surface->ReadPixels(), drawn);

  ASSERT_TRUE(canvas.CopyPixelsFrom(copy));
  EXPECT_EQ(surface->ReadPixels(), drawn);

  // Only the whole pixels inside what is kept stay; under a scale, in device pixels.
  struct Case {
    const char* name;
    Rect keep;
    float scale;
    int kept;  // pixels left white
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {"whole pixels", Rect::FromLTRB(1, 1, 3, 3), 1, 4},
      {"fractional edges keep the pixels wholly inside", Rect::FromLTRB(0.5f, 0.5f, 3.5f, 2.5f), 1, 2},
      {"under a scale of two", Rect::FromLTRB(0.5f, 0.5f, 1.5f, 1.5f), 2, 4},
      {"past the target's edges", Rect::FromLTRB(-9, -9, 99, 99), 1, 15},
      {"less than a pixel", Rect::FromLTRB(1.2f, 1.2f, 1.8f, 1.8f), 1, 0},
      {"NaN", Rect::FromLTRB(nan, 0, 3, 3), 1, 0},
  };
  for (const Case& c : cases) {
    canvas.Clear(Colors::White);
    canvas.Save();
    canvas.Scale(c.scale);
    // The scale is in force during the copy, so it moves the kept rectangle but, unlike a clip,
    // does not make the copy fail. Where nothing is kept, as with NaN, the call still succeeds and
    // lays back every pixel.
    ASSERT_TRUE(canvas.CopyPixelsFrom(copy, c.keep)) << c.name;
    canvas.Restore();
    // The copy holds no white: every white pixel is one that was kept, every other one is laid back.
    const std::vector<uint32_t> now = surface->ReadPixels();
    int white = 0;
    for (std::size_t i = 0; i < now.size(); ++i) {
      if (now[i] == 0xFFFFFFFFu)
        ++white;
      else
        EXPECT_EQ(now[i], drawn[i]) << c.name;
    }
    EXPECT_EQ(white, c.kept) << c.name;
  }
}

}  // namespace
}  // namespace tirsane::gfx
