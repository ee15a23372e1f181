/*
 * Paints the level bar and the level dot onto a small in-memory surface and judges them by single
 * pixels. Drawn places and draws an element, and Blank tells whether anything was painted from a
 * given column rightwards. The element's width may differ from the surface's, which is how zero
 * and NaN widths are tested.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "modules/monitor/screens/LevelBar.h"
#include "modules/monitor/screens/LevelDot.h"
#include "tirsane/gfx/Surface.h"
#include "tirsane/theme/Theme.h"

namespace modules::monitor {
namespace {

using tirsane::gfx::Color;
using tirsane::gfx::Rect;

// The value an untouched pixel reads back as.
const Color Transparent{};

// Draws the element at (0, 0) on a 40 × 12 surface and answers it.
std::unique_ptr<tirsane::gfx::Surface> Drawn(tirsane::UiElement& element, float width) {
  auto surface = tirsane::gfx::Surface::Create(40, 12);
  tirsane::UiElement::Place(element, Rect::FromXYWH(0, 0, width, 12));
  element.Draw(surface->Canvas());
  return surface;
}

// Scans each row from column fromX to the right edge; one pixel with any alpha is enough to fail.
bool Blank(const tirsane::gfx::Surface& surface, int fromX) {
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = fromX; x < surface.Width(); ++x)
      if (surface.ReadPixel(x, y).Alpha() != 0) return false;
  return true;
}

TEST(LevelElementsTest, BarFillsItsClampedShareOverTheTrack) {
  const auto& colors = tirsane::Theme::Current()->Colors;
  const Color error = LevelDot::ColorFor(FaultLevel::Error, colors);
  struct Case {
    const char* name;
    double value;
    bool solid;
    float width;
    Color left;   // at x = 2
    Color right;  // at x = 37
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Values are clamped to 0 to 1, so 1.7 and infinity fill all 40 pixels, while -0.2 and NaN leave
  // bare track. At 0.5 the fill ends near x = 20, between the two probes. Solid fills the bar even
  // at value 0, but a width of zero or NaN draws nothing, not even the track.
  for (const Case& c :
       {Case{"full", 1.7, false, 40, error, error}, Case{"half", 0.5, false, 40, error, colors.Surface},
        Case{"negative", -0.2, false, 40, colors.Surface, colors.Surface},
        Case{"nan", nan, false, 40, colors.Surface, colors.Surface},
        Case{"infinite", std::numeric_limits<double>::infinity(), false, 40, error, error},
        Case{"solid", 0, true, 40, error, error}, Case{"zero width", 1, false, 0, Transparent, Transparent},
        Case{"nan width", 1, true, std::nanf(""), Transparent, Transparent}}) {
    LevelBar bar;
    bar.SetValue(c.value);
    bar.SetSolid(c.solid);
    auto surface = Drawn(bar, c.width);
    EXPECT_EQ(surface->ReadPixel(2, 6), c.left) << c.name;
    EXPECT_EQ(surface->ReadPixel(37, 6), c.right) << c.name;
  }
}

TEST(LevelElementsTest, DotDrawsItsCircleAndAnOptionalLabel) {
  const auto& colors = tirsane::Theme::Current()->Colors;
  struct Case {
    FaultLevel level;
    Color expected;
  };
  // The overview's palette, also the bar's; a level the install made up reads as Warning.
  for (const Case& c :
       {Case{FaultLevel::Critical, colors.StatusFail}, Case{FaultLevel::Error, colors.StatusMismatch},
        Case{FaultLevel::Warning, colors.StatusWarnText},
        Case{static_cast<FaultLevel>(7), colors.StatusWarnText}}) {
    LevelDot dot;
    dot.SetLevel(c.level);
    auto surface = Drawn(dot, 40);
    // The point (4, 6) lies inside the circle, which ends before column 10.
    EXPECT_EQ(surface->ReadPixel(4, 6), c.expected);
    EXPECT_TRUE(Blank(*surface, 10)) << "an empty label draws only the circle";
  }

  LevelDot labelled;
  labelled.SetLabel("Error");
  // Paint from column 16 on can come only from the label, as the circle ends well before it.
  EXPECT_FALSE(Blank(*Drawn(labelled, 40), 16));

  LevelDot narrow;
  narrow.SetLabel("Error");
  // Checked from column 0, so with no width the circle must be missing as well as the label.
  EXPECT_TRUE(Blank(*Drawn(narrow, 0), 0));
}

}  // namespace
}  // namespace modules::monitor
