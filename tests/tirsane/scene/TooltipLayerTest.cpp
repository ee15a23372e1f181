/*
 * Checks where a tooltip's card goes, how its text is split into lines, and what is drawn at a
 * given opacity. Box and Lines are tested as plain calculations on a window rectangle, while the
 * drawing tests render to a surface and read pixels back. Tests that read theme colours or fonts
 * create a ThemeScope first.
 */
#include "tirsane/scene/TooltipLayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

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
    int lines;
    gfx::Point pointer;
    Rect expected;
  };
  // The card is the text width plus 20 wide and 18 per line plus 8 high, placed 12 right of and 20
  // below the pointer, and kept 4 from the window's edges. Pointer y 250 gives 270 + 26 = 296,
  // which just fits in 300. At 290 it flips above: 290 - 8 - 26 = 256. Ten lines (188) fit on
  // neither side of y 150, so the card ends at 296 and starts at 108.
  const Case cases[] = {
      {"room everywhere", 80, 1, {100, 100}, Rect::FromXYWH(112, 120, 100, 26)},
      {"near the right edge", 80, 1, {390, 100}, Rect::FromXYWH(296, 120, 100, 26)},
      {"wider than the window", 500, 1, {390, 100}, Rect::FromXYWH(4, 120, 392, 26)},
      {"near the bottom", 80, 1, {100, 290}, Rect::FromXYWH(112, 256, 100, 26)},
      {"just fits below", 80, 1, {100, 250}, Rect::FromXYWH(112, 270, 100, 26)},
      {"three lines below", 80, 3, {100, 100}, Rect::FromXYWH(112, 120, 100, 62)},
      {"three lines above", 80, 3, {100, 280}, Rect::FromXYWH(112, 210, 100, 62)},
      {"room neither below nor above", 80, 10, {100, 150}, Rect::FromXYWH(112, 108, 100, 188)},
      {"taller than the window", 80, 40, {100, 150}, Rect::FromXYWH(112, 4, 100, 292)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TooltipLayer::Box(c.textWidth, c.pointer, window, c.lines), c.expected) << c.what;
}

// The footer's tooltip joins its lines with CR LF: each line is drawn on its own, and a line too wide for
// the window wraps rather than running off it.
TEST(TooltipLayer, BreaksAtEveryLineBreakAndWrapsToTheWindow) {
  testing::ThemeScope theme;
  const gfx::Font font = Theme::Current()->Typography.Font(TooltipLayer::FontSize);
  const Rect window = Rect::FromXYWH(0, 0, 400, 300);
  const std::string failure =
      "chat did not load: the store under the profile folder could not be opened for writing";
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> lines;
  };
  // CR LF counts as one break, so no empty line appears between the two parts, while a lone LF or
  // a lone CR also breaks.
  const Case cases[] = {
      {"one line", "Offline: no install.", {"Offline: no install."}},
      {"CR LF", "Offline: x.\r\nchat did not load: y", {"Offline: x.", "chat did not load: y"}},
      {"LF and CR", "a\nb\rc", {"a", "b", "c"}},
      {"a line too wide",
       failure,
       {"chat did not load: the store under the profile folder could not", "be opened for writing"}},
  };
  for (const Case& c : cases) EXPECT_EQ(TooltipLayer::Lines(c.text, font, window), c.lines) << c.what;

  // No window (a scene without a root): nothing to wrap to.
  EXPECT_EQ(TooltipLayer::Lines(failure, font, Rect{}), std::vector<std::string>{failure});
  // More lines than the window holds: as many as fit, the last saying there were more.
  std::string many;
  for (int i = 0; i < 30; ++i) many += "line " + std::to_string(i) + "\n";
  const auto kept = TooltipLayer::Lines(many, font, window);
  // The window leaves 300 - 8 = 292 for the card: 15 lines need 15 × 18 + 8 = 278, and a sixteenth
  // would need 296.
  ASSERT_EQ(kept.size(), 15u);
  EXPECT_EQ(kept[13], "line 13");
  EXPECT_EQ(kept[14], "line 14\u2026");
}

// Each line of a two-line tooltip has ink of its own.
TEST(TooltipLayer, DrawsTheSecondLineBelowTheFirst) {
  testing::ThemeScope theme;
  const Rect window = Rect::FromXYWH(0, 0, 400, 300);
  const std::string failure =
      "chat did not load: the store under the profile folder could not be opened for writing";
  auto surface = gfx::Surface::Create(400, 300);
  surface->Canvas().Clear(0xFF000000);
  TooltipLayer::Draw(surface->Canvas(), "Offline: x.\r\n" + failure, {300, 10}, window, 1);
  surface->SavePng(std::string(QX_TEST_OUTPUT_DIR) + "/tooltip-two-lines.png");
  const gfx::Color text = Theme::Current()->Colors.Text;
  int secondLine = 0;
  // The card's top is 10 + 20 = 30, and a one-line card would end at 56. Text colour in rows 56 to
  // 69 therefore means a further line was drawn.
  for (int y = 30 + 26; y < 30 + 26 + 14; ++y)
    for (int x = 0; x < 400; ++x) {
      const gfx::Color c = surface->ReadPixel(x, y);
      // Only red and green are compared, each within 40, so partly blended glyph edges can count
      // too.
      secondLine += std::abs(c.Red() - text.Red()) < 40 && std::abs(c.Green() - text.Green()) < 40 ? 1 : 0;
    }
  EXPECT_GT(secondLine, 20);
}

TEST(TooltipLayer, FadesAsAWhole) {
  testing::ThemeScope theme;
  const Rect window = Rect::FromXYWH(0, 0, 200, 80);
  gfx::Color surfaceHover = Theme::Current()->Colors.SurfaceHover;
  auto at = [&](float opacity) {
    auto surface = gfx::Surface::Create(200, 80);
    surface->Canvas().Clear(0xFF000000);
    TooltipLayer::Draw(surface->Canvas(), "Tip", {20, 10}, window, opacity);
    // The card starts at (32, 30), so this pixel lies 3 in from both edges.
    return surface->ReadPixel(35, 33);  // inside the card, left of the text
  };
  EXPECT_EQ(at(0), gfx::Color(0xFF000000));
  EXPECT_EQ(at(1), surfaceHover);
  gfx::Color half = at(0.5f);
  // Half opacity over opaque black leaves half of the card's red, give or take 2 for rounding.
  EXPECT_NEAR(half.Red(), surfaceHover.Red() / 2, 2);
}

}  // namespace
}  // namespace tirsane
