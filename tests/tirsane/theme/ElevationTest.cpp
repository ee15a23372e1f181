#include "tirsane/theme/Elevation.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tirsane/gfx/Canvas.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/theme/ShadowTokens.h"

namespace tirsane {
namespace {

// A shadow told the colour of the surface over it leaves out what an opaque surface hides: the card as
// its parent draws it (shadow, fill, border) must come out as with the whole shadow under it. The clip
// cases are a card under a list's rounded, anti-aliased edge, where the fill is blended only in part.
TEST(Elevation, ShadowUnderASurfaceDrawsTheCardTheWholeShadowDraws) {
  const ShadowTokens dark = ShadowTokens::Dark();
  struct Case {
    const char* Name;
    gfx::Rect Card;
    float Radius;
    ShadowSpec Shadow;
    gfx::Color Surface;
    std::function<void(gfx::Canvas&)> Setup;
  };
  const gfx::Color surface(0xFF2B2D31);
  const Case cases[] = {
      {"card at rest", gfx::Rect::FromXYWH(12.4f, 10.7f, 150.2f, 56), 8, dark.Elevation1, surface, nullptr},
      {"on whole pixels", gfx::Rect::FromXYWH(12, 10, 150, 56), 8, dark.Elevation1, surface, nullptr},
      {"raised", gfx::Rect::FromXYWH(12.4f, 10.7f, 150.2f, 56), 8, dark.Elevation2, surface, nullptr},
      {"dialog", gfx::Rect::FromXYWH(30, 24, 120, 50), 12, dark.Elevation4, surface, nullptr},
      {"square corners", gfx::Rect::FromXYWH(12.5f, 10.5f, 150, 56), 0, dark.Elevation1, surface, nullptr},
      {"pill", gfx::Rect::FromXYWH(20, 30, 140, 24), 40, dark.Elevation1, surface, nullptr},
      {"translucent surface", gfx::Rect::FromXYWH(12.4f, 10.7f, 150.2f, 56), 8, dark.Elevation1,
       gfx::Color(0xE02B2D31), nullptr},
      {"high density", gfx::Rect::FromXYWH(8.3f, 6.6f, 100, 40), 8, dark.Elevation1, surface,
       [](gfx::Canvas& c) { c.Scale(1.25f); }},
      {"under a list's rounded edge", gfx::Rect::FromXYWH(4, 40, 150, 56), 8, dark.Elevation1, surface,
       [](gfx::Canvas& c) { c.ClipRoundRect(gfx::Rect::FromLTRB(0, 36, 180, 84), 8, 8, true); }},
      {"across the corner of a list", gfx::Rect::FromXYWH(10.6f, 2.2f, 168, 56), 8, dark.Elevation1, surface,
       [](gfx::Canvas& c) { c.ClipRoundRect(gfx::Rect::FromLTRB(6.5f, 5.5f, 186, 110), 8, 8, true); }},
      {"in a fading layer", gfx::Rect::FromXYWH(12.4f, 10.7f, 150.2f, 56), 8, dark.Elevation1, surface,
       [](gfx::Canvas& c) { c.SaveLayer(120); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    auto draw = [&](bool toldSurface) {
      auto target = gfx::Surface::Create(200, 120);
      gfx::Canvas& canvas = target->Canvas();
      canvas.Clear(gfx::Color(0xFF1E1F22));
      if (c.Setup) c.Setup(canvas);
      if (toldSurface)
        Elevation::DrawShadow(canvas, c.Card, c.Radius, c.Shadow, c.Surface);
      else
        Elevation::DrawShadow(canvas, c.Card, c.Radius, c.Shadow);
      gfx::Paint fill = gfx::FillPaint(c.Surface);
      fill.IsAntialias = true;
      canvas.DrawRoundRect(c.Card, c.Radius, c.Radius, fill);
      gfx::Paint border = fill;
      border.Color = gfx::Color(0xFF3F4248);
      border.Style = gfx::PaintStyle::Stroke;
      border.StrokeWidth = 1;
      canvas.DrawRoundRect(c.Card, c.Radius, c.Radius, border);
      canvas.RestoreToCount(1);
      return target->ReadPixels();
    };
    const std::vector<uint32_t> whole = draw(false);
    // Twice: the second frame draws the fill and the border from their kept coverage.
    EXPECT_EQ(draw(true), whole);
    EXPECT_EQ(draw(true), whole);
  }
}

}  // namespace
}  // namespace tirsane
