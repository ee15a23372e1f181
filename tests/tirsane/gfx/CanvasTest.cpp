#include "tirsane/gfx/Canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "tirsane/gfx/Image.h"
#include "tirsane/gfx/Path.h"
#include "tirsane/gfx/PixelAscii.h"
#include "tirsane/gfx/Shader.h"
#include "tirsane/gfx/Surface.h"

namespace tirsane::gfx {
namespace {

using testing::Ascii;

Paint Fill(Color color = Colors::Black, bool antialias = false) {
  Paint p;
  p.Color = color;
  p.IsAntialias = antialias;
  return p;
}

Paint Stroke(float width, Color color = Colors::Black, bool antialias = true) {
  Paint p = Fill(color, antialias);
  p.Style = PaintStyle::Stroke;
  p.StrokeWidth = width;
  return p;
}

bool Near(Color actual, Color expected, int tolerance) {
  auto close = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
  return close(actual.Alpha(), expected.Alpha()) && close(actual.Red(), expected.Red()) &&
         close(actual.Green(), expected.Green()) && close(actual.Blue(), expected.Blue());
}

TEST(Canvas, FilledRectCoversExactlyItsPixelsWithOrWithoutAntialiasing) {
  for (bool antialias : {false, true}) {
    auto surface = Surface::Create(8, 5);
    surface->Canvas().DrawRect(Rect::FromLTRB(2, 1, 6, 3), Fill(Colors::Black, antialias));
    EXPECT_EQ(Ascii(*surface),
              "........\n"
              "..####..\n"
              "..####..\n"
              "........\n"
              "........\n")
        << "antialias " << antialias;
  }
  // Half-pixel edges: antialiased gives half coverage, aliased takes the pixels whose centres are in.
  auto aa = Surface::Create(6, 1);
  aa->Canvas().DrawRect(Rect::FromLTRB(1.5f, 0, 4.5f, 1), Fill(Colors::Black, true));
  EXPECT_EQ(Ascii(*aa), ".+##+.\n");
  EXPECT_NEAR(aa->ReadPixel(1, 0).Alpha(), 128, 2);
  auto aliased = Surface::Create(6, 1);
  aliased->Canvas().DrawRect(Rect::FromLTRB(1.6f, 0, 4.4f, 1), Fill());
  EXPECT_EQ(Ascii(*aliased), "..##..\n");
}

TEST(Canvas, HairlineIsOneDevicePixelWhateverTheScale) {
  auto surface = Surface::Create(8, 8);
  Canvas& canvas = surface->Canvas();
  canvas.Scale(3);
  // Device y 4.5 is the centre of row 4.
  canvas.DrawLine(0, 1.5f, 8.0f / 3, 1.5f, Stroke(0));
  EXPECT_EQ(Ascii(*surface),
            "........\n........\n........\n........\n"
            "########\n"
            "........\n........\n........\n");

  // A width-0 frame around pixel centres is a one-pixel ring.
  auto frame = Surface::Create(6, 5);
  frame->Canvas().DrawRect(Rect::FromLTRB(1.5f, 1.5f, 4.5f, 3.5f), Stroke(0, Colors::Black, false));
  EXPECT_EQ(Ascii(*frame),
            "......\n"
            ".####.\n"
            ".#..#.\n"
            ".####.\n"
            "......\n");
}

TEST(Canvas, StrokeCapsAndDashes) {
  struct Case {
    StrokeCap Cap;
    const char* Expected;
  };
  // A width-2 line from x 2 to 6 on row 1: butt ends at the points, round and square reach past them.
  const Case cases[] = {{StrokeCap::Butt, "..####..\n"}, {StrokeCap::Square, ".######.\n"}};
  for (const Case& c : cases) {
    auto surface = Surface::Create(8, 3);
    Paint p = Stroke(2, Colors::Black, false);
    p.Cap = c.Cap;
    surface->Canvas().DrawLine(2, 1.5f, 6, 1.5f, p);
    std::string rows = Ascii(*surface);
    EXPECT_EQ(rows.substr(9, 9), c.Expected) << static_cast<int>(c.Cap);
  }
  auto round = Surface::Create(8, 3);
  Paint r = Stroke(2, Colors::Black, true);
  r.Cap = StrokeCap::Round;
  round->Canvas().DrawLine(2, 1.5f, 6, 1.5f, r);
  EXPECT_GT(round->ReadPixel(1, 1).Alpha(), 0);
  EXPECT_EQ(round->ReadPixel(0, 1).Alpha(), 0);

  auto dashed = Surface::Create(14, 1);
  Paint d = Stroke(1, Colors::Black, false);
  d.PathEffect = PathEffect::CreateDash({4, 2}, 0);
  dashed->Canvas().DrawLine(0, 0.5f, 14, 0.5f, d);
  EXPECT_EQ(Ascii(*dashed), "####..####..##\n");
  d.PathEffect = PathEffect::CreateDash({4, 2}, 1);
  dashed->Canvas().Clear();
  dashed->Canvas().DrawLine(0, 0.5f, 14, 0.5f, d);
  EXPECT_EQ(Ascii(*dashed), "###..####..###\n");
}

// A rectangle in a plain colour is filled by the canvas itself; a gradient goes through the drawing
// library. A gradient of one colour gives the very pixels of the plain colour: the same whole pixels
// (edges rounded half down without antialiasing) under every transform, clip and layer.
TEST(Canvas, PlainRectanglesFillThePixelsTheDrawingLibraryGives) {
  struct Case {
    const char* Name;
    std::function<void(Canvas&)> Setup;
  };
  const Case cases[] = {
      {"no clip", nullptr},
      {"pixel clip across them", [](Canvas& c) { c.ClipRect(Rect::FromLTRB(6, 5, 50, 30)); }},
      {"fractional clip", [](Canvas& c) { c.ClipRect(Rect::FromLTRB(6.5f, 5.25f, 50.5f, 30.75f), true); }},
      {"rounded clip", [](Canvas& c) { c.ClipRoundRect(Rect::FromLTRB(2, 2, 62, 38), 9, 9, true); }},
      {"layer", [](Canvas& c) { c.SaveLayer(Rect::FromLTRB(4, 3, 58, 36), 180); }},
      {"fractional move and zoom",
       [](Canvas& c) {
         c.Translate(-3.37f, 1.6f);
         c.Scale(1.25f);
       }},
  };
  const Color colours[] = {Color(0xFF7BA5F5), Color(0x99FFC040), Color(0x30000000)};
  auto frame = [](const Case& c, Color colour, bool gradient) {
    auto surface = Surface::Create(64, 40);
    Canvas& canvas = surface->Canvas();
    canvas.Clear(Color(0xFF1E1F22));
    const int saved = canvas.Save();
    if (c.Setup) c.Setup(canvas);
    for (int i = 0; i < 24; ++i) {
      Paint ink = Fill(colour, i % 3 == 0);
      // The paint's alpha scales the gradient's.
      if (gradient)
        ink.Shader =
            Shader::CreateLinearGradient({0, 0}, {64, 0}, {colour.WithAlpha(0xFF), colour.WithAlpha(0xFF)});
      const float x = i * 2.61f - 3.5f + (i % 4) * 0.5f, y = (i % 6) * 6.25f - 2.5f + (i % 2) * 0.5f;
      canvas.DrawRect(Rect::FromXYWH(x, y, 3.5f + (i % 5) * 1.25f, 2.5f + (i % 3)), ink);
      if (i % 4 == 0) canvas.DrawRect(Rect::FromXYWH(std::floor(x), std::floor(y), 5, 3), ink);
    }
    canvas.RestoreToCount(saved);
    return surface->ReadPixels();
  };
  for (const Case& c : cases) {
    for (Color colour : colours) {
      SCOPED_TRACE(std::string(c.Name) + ", colour " + colour.ToString());
      EXPECT_EQ(frame(c, colour, false), frame(c, colour, true));
    }
  }
}

TEST(Canvas, ClipsLimitDrawingUntilRestored) {
  auto surface = Surface::Create(8, 4);
  Canvas& canvas = surface->Canvas();
  EXPECT_EQ(canvas.SaveCount(), 1);
  EXPECT_EQ(canvas.Save(), 1);
  canvas.ClipRect(Rect::FromLTRB(2, 1, 5, 3));
  EXPECT_EQ(canvas.DeviceClipBounds(), Rect::FromLTRB(2, 1, 5, 3));
  canvas.Save();
  canvas.ClipRect(Rect::FromLTRB(3, 0, 8, 4));
  EXPECT_EQ(canvas.SaveCount(), 3);
  canvas.Clear(Colors::Black);
  canvas.RestoreToCount(1);
  canvas.Restore();  // nothing left to restore: ignored
  EXPECT_EQ(canvas.SaveCount(), 1);
  canvas.DrawRect(Rect::FromLTRB(0, 3, 1, 4), Fill());
  EXPECT_EQ(Ascii(*surface),
            "........\n"
            "...##...\n"
            "...##...\n"
            "#.......\n");
}

TEST(Canvas, PathClipIsSharpUnlessAntialiased) {
  for (bool antialias : {false, true}) {
    auto surface = Surface::Create(12, 12);
    Canvas& canvas = surface->Canvas();
    Path circle;
    circle.AddCircle(6, 6, 4.3f);
    canvas.ClipPath(circle, antialias);
    canvas.Clear(Colors::Black);
    int partial = 0, full = 0;
    for (uint32_t p : surface->ReadPixels()) {
      uint8_t a = Color(p).Alpha();
      partial += a > 0 && a < 255;
      full += a == 255;
    }
    EXPECT_EQ(partial > 0, antialias);
    EXPECT_GT(full, 30);
    EXPECT_EQ(surface->ReadPixel(0, 0).Alpha(), 0);
  }
}

// Taken out: the whole pixels of the rectangle, and of those only the ones the clip lets through whole.
// An anti-aliased clip's edge is not taken, and nothing is under a rotation. Restore gives them back.
TEST(Canvas, ClipOutCoveredTakesTheWholePixelsTheClipLetsThroughWhole) {
  auto plain = Surface::Create(8, 6);
  plain->Canvas().Save();
  plain->Canvas().ClipOutCovered(Rect::FromLTRB(1.5f, 1, 6, 4.5f));
  plain->Canvas().Clear(Colors::Black);
  plain->Canvas().Restore();
  plain->Canvas().DrawRect(Rect::FromLTRB(3, 2, 4, 3), Fill());
  EXPECT_EQ(Ascii(*plain),
            "########\n"
            "##....##\n"
            "##.#..##\n"
            "##....##\n"
            "########\n"
            "########\n");

  auto rounded = Surface::Create(12, 8);
  rounded->Canvas().ClipRoundRect(Rect::FromLTRB(0, 0, 12, 8), 2, 2, true);
  rounded->Canvas().ClipOutCovered(Rect::FromLTRB(0, 0, 12, 8));
  rounded->Canvas().Clear(Colors::Black);
  EXPECT_EQ(Ascii(*rounded),
            "++........++\n"
            "+#........#+\n"
            "............\n"
            "............\n"
            "............\n"
            "............\n"
            "+#........#+\n"
            "++........++\n");

  auto turned = Surface::Create(6, 6);
  turned->Canvas().Translate(6, 0);
  turned->Canvas().Rotate(90);
  turned->Canvas().ClipOutCovered(Rect::FromLTRB(1, 1, 5, 5));
  turned->Canvas().Clear(Colors::Black);
  EXPECT_EQ(Ascii(*turned), std::string(6, '#') + "\n" + std::string(6, '#') + "\n" + std::string(6, '#') +
                                "\n" + std::string(6, '#') + "\n" + std::string(6, '#') + "\n" +
                                std::string(6, '#') + "\n");
}

// What ClipOutCovered is for: whatever blurred shapes are drawn first where an opaque fill of the
// rectangle then goes, the picture is the one drawing them whole gives, under every transform, clip and
// layer.
TEST(Canvas, DrawingUnderAnOpaqueFillLeftOutKeepsThePicture) {
  struct Case {
    const char* Name;
    std::function<void(Canvas&)> Setup;
    bool Takes;  // some pixels are left out
  };
  const Case cases[] = {
      {"plain", nullptr, true},
      {"fractional offset", [](Canvas& c) { c.Translate(0.37f, 0.61f); }, true},
      {"scaled", [](Canvas& c) { c.Scale(1.5f); }, true},
      {"mirrored", [](Canvas& c) { c.Translate(64, 0), c.Scale(-1, 1); }, true},
      {"rounded clip across the fill",
       [](Canvas& c) { c.ClipRoundRect(Rect::FromLTRB(14.5f, 3, 60, 44.5f), 9, 9, true); }, true},
      {"fractional anti-aliased clip",
       [](Canvas& c) { c.ClipRect(Rect::FromLTRB(13.3f, 9.6f, 40.2f, 44), true); }, true},
      {"pixel clip", [](Canvas& c) { c.ClipRect(Rect::FromLTRB(13.3f, 9.6f, 40.2f, 44)); }, true},
      {"two rounded clips",
       [](Canvas& c) {
         c.ClipRoundRect(Rect::FromLTRB(2, 2, 50, 40), 8, 8, true);
         c.ClipRoundRect(Rect::FromLTRB(16, 12, 62, 46), 6, 6, true);
       },
       true},
      {"path clip",
       [](Canvas& c) {
         Path oval;
         oval.AddOval(Rect::FromLTRB(4, 2, 60, 46));
         c.ClipPath(oval, true);
       },
       false},
      {"layer", [](Canvas& c) { c.SaveLayer(Rect::FromLTRB(5.5f, 4, 58, 44), 170); }, true},
      {"rotated", [](Canvas& c) { c.Rotate(8); }, false},
  };
  const Rect cover = Rect::FromLTRB(10.3f, 7.6f, 50.7f, 37.2f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto frame = [&](bool leaveOut, bool withCover) {
      auto surface = Surface::Create(64, 48);
      Canvas& canvas = surface->Canvas();
      canvas.Clear(Color(0xFF202428));
      canvas.Save();
      if (c.Setup) c.Setup(canvas);
      canvas.Save();
      if (leaveOut) canvas.ClipOutCovered(cover);
      Paint under = Fill(Color(0xB04F8CFF), true);
      under.BlurSigma = 3;
      canvas.DrawRoundRect(cover.Inflate(2, 3), 6, 6, under);
      Path bar;
      bar.AddRect(Rect::FromLTRB(20.5f, 0, 30.25f, 48));
      under.Color = Color(0x80FFC040);
      under.BlurSigma = 1.5f;
      canvas.DrawPath(bar, under);
      canvas.Restore();
      if (withCover) canvas.DrawRect(cover, Fill(Color(0xFF3A3D42), true));
      canvas.RestoreToCount(1);
      return surface->ReadPixels();
    };
    EXPECT_EQ(frame(true, true), frame(false, true));
    EXPECT_EQ(frame(true, false) != frame(false, false), c.Takes);
  }
}

TEST(Canvas, RotationTurnsClockwiseAboutTheOrigin) {
  // A quarter turn takes the bar right of the origin to below it, exactly on the pixel grid.
  auto surface = Surface::Create(6, 6);
  Canvas& canvas = surface->Canvas();
  canvas.Translate(3, 3);
  canvas.Rotate(90);
  canvas.DrawRect(Rect::FromLTRB(0, -1, 3, 0), Fill());
  EXPECT_EQ(Ascii(*surface),
            "......\n......\n......\n"
            "...#..\n...#..\n...#..\n");
  EXPECT_EQ(canvas.TotalMatrix(), (Matrix{0, -1, 3, 1, 0, 3}));

  // A square turned 45° is a diamond: its tips reach further than its half-width, its corners are cut.
  auto diamond = Surface::Create(16, 16);
  Canvas& d = diamond->Canvas();
  d.Translate(8, 8);
  d.Rotate(45);
  d.DrawRect(Rect::FromLTRB(-4, -4, 4, 4), Fill());
  EXPECT_EQ(diamond->ReadPixel(8, 3).Alpha(), 255);   // 4.5 up: past the half-width, inside the tip
  EXPECT_EQ(diamond->ReadPixel(12, 8).Alpha(), 255);  // 4.5 right
  EXPECT_EQ(diamond->ReadPixel(4, 4).Alpha(), 0);     // an unrotated corner
  EXPECT_EQ(diamond->ReadPixel(11, 11).Alpha(), 0);
}

TEST(Canvas, ArcAnglesRunClockwiseFromThreeOClock) {
  auto surface = Surface::Create(10, 10);
  surface->Canvas().DrawArc(Rect::FromLTRB(0, 0, 10, 10), 0, 90, true, Fill());
  EXPECT_EQ(surface->ReadPixel(7, 7).Alpha(), 255);  // bottom right
  EXPECT_EQ(surface->ReadPixel(7, 2).Alpha(), 0);    // top right
  EXPECT_EQ(surface->ReadPixel(2, 7).Alpha(), 0);    // bottom left
}

TEST(Canvas, LinearGradientKeepsItsEndColoursAndClampsBeyond) {
  auto surface = Surface::Create(100, 1);
  Paint p = Fill(Colors::Black);
  p.Shader = Shader::CreateLinearGradient({20, 0}, {80, 0}, {0xFFFF0000, 0xFF0000FF});
  surface->Canvas().DrawRect(Rect::FromLTRB(0, 0, 100, 1), p);
  EXPECT_EQ(surface->ReadPixel(0, 0), Color(0xFFFF0000));
  EXPECT_EQ(surface->ReadPixel(19, 0), Color(0xFFFF0000));
  EXPECT_EQ(surface->ReadPixel(99, 0), Color(0xFF0000FF));
  EXPECT_TRUE(Near(surface->ReadPixel(50, 0), 0xFF7F0080, 3)) << surface->ReadPixel(50, 0).ToString();

  // The paint's alpha fades the whole gradient; three stops shape a band.
  surface->Canvas().Clear();
  p.Color = Colors::Black.WithAlpha(128);
  p.Shader = Shader::CreateLinearGradient({0, 0}, {100, 0}, {0x00FFFFFF, 0xFFFFFFFF, 0x00FFFFFF});
  surface->Canvas().DrawRect(Rect::FromLTRB(0, 0, 100, 1), p);
  EXPECT_NEAR(surface->ReadPixel(50, 0).Alpha(), 128, 2);
  EXPECT_LT(surface->ReadPixel(2, 0).Alpha(), 8);
}

// An image shader lays its image over the plane by its matrix (image pixels to local coordinates, under
// the canvas's own transform) and repeats it; the paint's alpha scales it; a null image or a singular
// matrix is refused.
TEST(Canvas, ImageShaderRepeatsItsImageWhereItsMatrixPutsIt) {
  const auto tile = Image::FromPixels(2, 1, std::vector<uint32_t>{0xFFFF0000, 0xFF0000FF});
  auto surface = Surface::Create(12, 2);
  Canvas& canvas = surface->Canvas();
  canvas.Translate(1, 0);
  Paint p = Fill(Colors::Black);
  // Image pixels three local units wide, starting at local x 2 (device 3).
  p.Shader = Shader::CreateImage(tile, Matrix{3, 0, 2, 0, 1, 0});
  canvas.DrawRect(Rect::FromLTRB(-1, 0, 11, 2), p);
  const char* expected = "BBBRRRBBBRRR";
  for (int x = 0; x < 12; ++x)
    EXPECT_EQ(surface->ReadPixel(x, 1), Color(expected[x] == 'R' ? 0xFFFF0000 : 0xFF0000FF)) << x;

  canvas.Clear();
  p.Color = Colors::Black.WithAlpha(128);
  canvas.DrawRect(Rect::FromLTRB(-1, 0, 11, 2), p);
  EXPECT_TRUE(Near(surface->ReadPixel(3, 0), 0x80FF0000, 1)) << surface->ReadPixel(3, 0).ToString();

  EXPECT_THROW(Shader::CreateImage(nullptr, Matrix{}), base::ArgumentNullException);
  EXPECT_THROW(Shader::CreateImage(tile, Matrix::CreateScale(0, 1)), base::ArgumentException);
}

TEST(Canvas, LayerAlphaAppliesOnceToEverythingInTheLayer) {
  auto surface = Surface::Create(6, 1);
  Canvas& canvas = surface->Canvas();
  canvas.Clear(Colors::White);
  EXPECT_EQ(canvas.SaveLayer(128), 1);
  canvas.DrawRect(Rect::FromLTRB(0, 0, 4, 1), Fill(0xFFFF0000));
  canvas.DrawRect(Rect::FromLTRB(2, 0, 6, 1), Fill(0xFFFF0000));  // overlaps: not darker
  canvas.Restore();
  for (int x = 0; x < 6; ++x) EXPECT_TRUE(Near(surface->ReadPixel(x, 0), 0xFFFF7F7F, 1)) << x;

  // Bounded layer: nothing outside the bounds.
  canvas.Clear();
  canvas.SaveLayer(Rect::FromLTRB(0, 0, 3, 1), 255);
  canvas.Clear(Colors::Black);
  canvas.Restore();
  EXPECT_EQ(Ascii(*surface), "###...\n");
}

TEST(Canvas, ImageSamplingNearestKeepsPixelsLinearBlends) {
  const uint32_t pixels[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
  auto image = Image::FromPixels(2, 2, pixels);
  auto nearest = Surface::Create(8, 8);
  nearest->Canvas().DrawImage(*image, Rect::FromLTRB(0, 0, 8, 8), {FilterMode::Nearest});
  EXPECT_EQ(nearest->ReadPixel(3, 0), Color(0xFFFF0000));
  EXPECT_EQ(nearest->ReadPixel(4, 0), Color(0xFF00FF00));
  EXPECT_EQ(nearest->ReadPixel(0, 7), Color(0xFF0000FF));
  EXPECT_EQ(nearest->ReadPixel(7, 7), Color(0xFFFFFFFF));

  auto linear = Surface::Create(8, 8);
  linear->Canvas().DrawImage(*image, Rect::FromLTRB(0, 0, 8, 8), {FilterMode::Linear});
  Color seam = linear->ReadPixel(3, 0);
  EXPECT_GT(seam.Red(), 100);
  EXPECT_GT(seam.Green(), 30);
  // Edges repeat rather than fading into transparency.
  EXPECT_EQ(linear->ReadPixel(0, 0), Color(0xFFFF0000));
}

// An image drawn at its own size on whole pixels is blended straight from its pixels. It must give what
// the library gives (a rounded clip that cuts nothing makes the library draw): inside a clip, across its
// edge, off the surface, in a translucent layer and from another surface.
TEST(Canvas, ImagesOnWholePixelsBlendAsTheLibraryDoes) {
  std::vector<uint32_t> pixels(12 * 12);
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = (static_cast<uint32_t>((i * 37) % 256) << 24) | (static_cast<uint32_t>(i * 11 % 256) << 16) |
                0x00807Fu;
  pixels[5] = 0xFFFFFFFF;
  pixels[6] = 0;
  auto image = Image::FromPixels(12, 12, pixels);
  auto other = Surface::Create(20, 20);
  other->Canvas().DrawCircle(10, 10, 7, Fill(Color(0xC0E02040), true));
  auto draw = [&](bool byLibrary) {
    auto surface = Surface::Create(48, 32);
    Canvas& canvas = surface->Canvas();
    canvas.DrawRect(Rect::FromLTRB(0, 0, 48, 32), Fill(Color(0xFF203040)));
    canvas.DrawRect(Rect::FromLTRB(10, 0, 30, 32), Fill(Color(0x8090E0A0)));
    if (byLibrary) canvas.ClipRoundRect(Rect::FromLTRB(-1000, -1000, 1000, 1000), 4, 4, true);
    canvas.ClipRect(Rect::FromLTRB(2, 2, 40, 28));
    canvas.DrawImage(*image, Rect::FromXYWH(5, 4, 12, 12));
    canvas.DrawImage(*image, Rect::FromXYWH(33, 20, 12, 12));
    canvas.SaveLayer(128);
    canvas.DrawImage(*image, Rect::FromXYWH(14, 10, 12, 12));
    canvas.Restore();
    canvas.Translate(3, 0);
    canvas.DrawImage(*image, Rect::FromXYWH(-10, -6, 12, 12));
    canvas.ResetMatrix();
    if (byLibrary)
      canvas.DrawImage(*other->Snapshot(), Rect::FromXYWH(24, 1, 20, 20));
    else
      other->DrawOnto(canvas, 24, 1);
    return surface->ReadPixels();
  };
  EXPECT_EQ(draw(false), draw(true));
}

// A translucent coarse stroke across much of the surface is blended through its coverage in one pass;
// it must look like the same stroke drawn opaque and blended as a layer.
TEST(Canvas, WideTranslucentStrokeBlendsAsOneLayer) {
  Path path;
  for (int i = 0; i < 12; ++i) {
    path.MoveTo(5, 20.3f + 50 * i);
    path.LineTo(400, 40.7f + 48 * i);
    path.LineTo(700, 10 + 51 * i);
  }
  Paint stroke = Stroke(2.4f, Color(0xB0E0D0C0));
  stroke.IsCoarseAntialias = true;
  stroke.Cap = StrokeCap::Round;
  stroke.Join = StrokeJoin::Round;
  auto draw = [&](bool asLayer) {
    auto surface = Surface::Create(720, 640);
    Canvas& canvas = surface->Canvas();
    canvas.DrawRect(Rect::FromLTRB(0, 0, 720, 640), Fill(Color(0xFF203040)));
    if (asLayer) {
      canvas.SaveLayer(0xB0);
      Paint opaque = stroke;
      opaque.Color = stroke.Color.WithAlpha(255);
      canvas.DrawPath(path, opaque);
      canvas.Restore();
    } else {
      canvas.DrawPath(path, stroke);
    }
    return surface->ReadPixels();
  };
  const std::vector<uint32_t> blended = draw(false), layered = draw(true);
  ASSERT_EQ(blended.size(), layered.size());
  int covered = 0;
  for (size_t i = 0; i < blended.size(); ++i) {
    ASSERT_TRUE(Near(Color(blended[i]), Color(layered[i]), 1)) << i;
    if (blended[i] != 0xFF203040u) ++covered;
  }
  EXPECT_GT(covered, 12 * 700 * 2);
}

TEST(Canvas, BlurSpreadsCoverageAboutTheEdge) {
  auto surface = Surface::Create(40, 1);
  Paint p = Fill(Colors::Black, true);
  p.BlurSigma = 2;
  surface->Canvas().DrawRect(Rect::FromLTRB(10, -20, 30, 20), p);
  EXPECT_GT(surface->ReadPixel(20, 0).Alpha(), 250);
  EXPECT_NEAR(surface->ReadPixel(10, 0).Alpha(), 128, 25);
  EXPECT_GT(surface->ReadPixel(8, 0).Alpha(), 0);
  EXPECT_EQ(surface->ReadPixel(2, 0).Alpha(), 0);
}

// Blurred round rectangles (shadows) reuse their mask: a repeat, a whole-pixel move, a colour change and
// a shape cut by the clip (on either side) must all draw what a fresh blur draws.
TEST(Canvas, BlurredRoundRectsDrawTheSameFromTheShadowCache) {
  auto draw = [](float x, float y, Color color, std::optional<Rect> clip) {
    auto surface = Surface::Create(48, 40);
    Canvas& canvas = surface->Canvas();
    if (clip) canvas.ClipRect(*clip);
    Paint p = Fill(color, true);
    p.BlurSigma = 3;
    canvas.DrawRoundRect(Rect::FromXYWH(x, y, 20.5f, 14), 4, 4, p);
    return surface;
  };
  auto first = draw(10.25f, 9, Colors::Black, std::nullopt);
  auto again = draw(10.25f, 9, Colors::Black, std::nullopt);
  auto moved = draw(13.25f, 11, Colors::Black, std::nullopt);
  auto red = draw(10.25f, 9, Color(0xFFFF0000), std::nullopt);
  auto clipped = draw(10.25f, 9, Colors::Black, Rect::FromLTRB(0, 0, 24, 40));
  // A shape cut by the clip is blurred whole and kept: cut elsewhere, it draws from the same mask.
  auto cutElsewhere = draw(10.25f, 9, Colors::Black, Rect::FromLTRB(20, 0, 48, 40));
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 48; ++x) {
      const std::uint8_t alpha = first->ReadPixel(x, y).Alpha();
      ASSERT_EQ(again->ReadPixel(x, y).Alpha(), alpha) << x << "," << y;
      ASSERT_EQ(red->ReadPixel(x, y).Alpha(), alpha) << x << "," << y;
      if (x + 3 < 48 && y + 2 < 40) {
        ASSERT_EQ(moved->ReadPixel(x + 3, y + 2).Alpha(), alpha) << x << "," << y;
      }
      ASSERT_EQ(clipped->ReadPixel(x, y).Alpha(), x < 24 ? alpha : 0) << x << "," << y;
      ASSERT_EQ(cutElsewhere->ReadPixel(x, y).Alpha(), x >= 20 ? alpha : 0) << x << "," << y;
    }
  }
  EXPECT_GT(first->ReadPixel(20, 16).Alpha(), 200);
  EXPECT_GT(first->ReadPixel(7, 16).Alpha(), 0);
  EXPECT_EQ(red->ReadPixel(20, 16).Red(), 255);
  EXPECT_EQ(red->ReadPixel(20, 16).Green(), 0);
}

// A large shadow is built from a shortened mask and widened: it must draw exactly what blurring the
// whole shape draws (the same round rectangle drawn as a plain path is blurred whole, uncached).
TEST(Canvas, WideShadowsDrawWhatTheWholeBlurDraws) {
  struct Case {
    const char* Name;
    Rect Box;
    float Radius;
    float Sigma;
    float Scale;
  };
  const Case cases[] = {
      {"wide card", Rect::FromXYWH(12.25f, 9.5f, 300.5f, 40), 8, 2, 1},
      {"wide and tall", Rect::FromXYWH(10, 10.75f, 280, 230.25f), 12, 6, 1},
      {"tall and narrow", Rect::FromXYWH(20.5f, 6, 30, 260), 4, 3, 1},
      {"square corners", Rect::FromXYWH(8, 8, 290, 200), 0, 4, 1},
      {"large blur", Rect::FromXYWH(30, 30, 250, 200), 10, 12, 1},
      {"high density", Rect::FromXYWH(6.5f, 5.25f, 140, 120), 6, 2, 2},
      {"too small to shorten", Rect::FromXYWH(40, 40, 60, 30), 6, 2, 1},
  };
  for (const Case& c : cases) {
    auto draw = [&](bool asShape) {
      auto surface = Surface::Create(320, 300);
      Canvas& canvas = surface->Canvas();
      canvas.Scale(c.Scale);
      Paint p = Fill(Colors::Black, true);
      p.BlurSigma = c.Sigma;
      if (asShape) {
        canvas.DrawRoundRect(c.Box, c.Radius, c.Radius, p);
      } else {
        Path path;
        path.AddRoundRect(c.Box, c.Radius, c.Radius);
        canvas.DrawPath(path, p);
      }
      return surface;
    };
    auto shadow = draw(true);
    auto again = draw(true);
    auto reference = draw(false);
    int differing = 0;
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 320; ++x)
        if (shadow->ReadPixel(x, y) != reference->ReadPixel(x, y) ||
            again->ReadPixel(x, y) != reference->ReadPixel(x, y))
          ++differing;
    EXPECT_EQ(differing, 0) << c.Name;
    const int midX = static_cast<int>(c.Scale * c.Box.MidX()),
              midY = static_cast<int>(c.Scale * c.Box.MidY());
    EXPECT_EQ(shadow->ReadPixel(std::min(midX, 319), std::min(midY, 299)).Alpha(), 255) << c.Name;
  }
}

TEST(Canvas, SingularMatrixDrawsNothingAndRestoreRecovers) {
  auto surface = Surface::Create(4, 1);
  Canvas& canvas = surface->Canvas();
  canvas.Save();
  canvas.Scale(0);
  canvas.DrawRect(Rect::FromLTRB(0, 0, 4, 1), Fill());
  canvas.Restore();
  EXPECT_EQ(Ascii(*surface), "....\n");
  canvas.DrawRect(Rect::FromLTRB(0, 0, 2, 1), Fill());
  EXPECT_EQ(Ascii(*surface), "##..\n");
}

TEST(Canvas, RoundRectRadiiAreClampedToAPill) {
  auto big = Surface::Create(20, 8);
  big->Canvas().DrawRoundRect(Rect::FromLTRB(0, 0, 20, 8), 50, 50, Fill());
  auto pill = Surface::Create(20, 8);
  pill->Canvas().DrawRoundRect(Rect::FromLTRB(0, 0, 20, 8), 4, 4, Fill());
  EXPECT_EQ(Ascii(*big), Ascii(*pill));
  EXPECT_EQ(big->ReadPixel(0, 0).Alpha(), 0);
  EXPECT_EQ(big->ReadPixel(10, 0).Alpha(), 255);
}

}  // namespace
}  // namespace tirsane::gfx
