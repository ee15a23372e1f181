#include "tirsane/scene/TooltipLayer.h"

#include <gtest/gtest.h>

#include "tirsane/gfx/Surface.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

using gfx::Rect;

TEST(TooltipLayer, StaysInsideTheViewport) {
  const Rect window = Rect::FromXYWH(0, 0, 400, 300);
  struct Case {
    const char* what;
    float textWidth;
    gfx::Point pointer;
    Rect expected;
  };
  const Case cases[] = {
      {"room everywhere", 80, {100, 100}, Rect::FromXYWH(112, 120, 100, 26)},
      {"near the right edge", 80, {390, 100}, Rect::FromXYWH(296, 120, 100, 26)},
      {"wider than the window", 500, {390, 100}, Rect::FromXYWH(4, 120, 520, 26)},
      {"near the bottom", 80, {100, 290}, Rect::FromXYWH(112, 256, 100, 26)},
      {"just fits below", 80, {100, 250}, Rect::FromXYWH(112, 270, 100, 26)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TooltipLayer::Box(c.textWidth, c.pointer, window), c.expected) << c.what;
}

TEST(TooltipLayer, FadesAsAWhole) {
  testing::ThemeScope theme;
  const Rect window = Rect::FromXYWH(0, 0, 200, 80);
  gfx::Color surfaceHover = Theme::Current()->Colors.SurfaceHover;
  auto at = [&](float opacity) {
    auto surface = gfx::Surface::Create(200, 80);
    surface->Canvas().Clear(0xFF000000);
    TooltipLayer::Draw(surface->Canvas(), "Tip", {20, 10}, window, opacity);
    return surface->ReadPixel(35, 33);  // inside the card, left of the text
  };
  EXPECT_EQ(at(0), gfx::Color(0xFF000000));
  EXPECT_EQ(at(1), surfaceHover);
  gfx::Color half = at(0.5f);
  EXPECT_NEAR(half.Red(), surfaceHover.Red() / 2, 2);
}

}  // namespace
}  // namespace tirsane
