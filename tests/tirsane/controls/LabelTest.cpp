#include "tirsane/controls/Label.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tirsane/gfx/Surface.h"
#include "tirsane/scene/UiElementTestApi.h"
#include "tirsane/text/TextElide.h"
#include "tirsane/theme/Theme.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

// Ink pixels of a colour (ignoring antialiased edges) anywhere on the surface.
int CountNear(const gfx::Surface& s, gfx::Color colour) {
  int n = 0;
  for (uint32_t p : s.ReadPixels()) {
    gfx::Color c(p);
    if (c.Alpha() == 255 && std::abs(c.Red() - colour.Red()) < 8 &&
        std::abs(c.Green() - colour.Green()) < 8 && std::abs(c.Blue() - colour.Blue()) < 8)
      ++n;
  }
  return n;
}

TEST(Label, MeasuresTextWidthTrackingAndLineHeight) {
  testing::ThemeScope theme;
  Label label;
  label.SetText("ABC");
  gfx::Size plain = label.Measure();
  label.SetTracking(1.2f);
  EXPECT_NEAR(label.Measure().Width - plain.Width, 2.4f, 1e-4);
  label.SetText("A");
  EXPECT_FLOAT_EQ(label.Measure().Width, Theme::Current()->Typography.Font(13).MeasureText("A"))
      << "one text element has no gaps";

  gfx::FontMetrics m = Theme::Current()->Typography.Font(13).Metrics();
  EXPECT_EQ(plain.Height, std::nearbyint(m.Descent - m.Ascent));

  // Fixed pitch wins over bold: every character the same width.
  Label code;
  code.SetBold(true);
  code.SetFixedPitch(true);
  code.SetText("iiii");
  float narrow = code.Measure().Width;
  code.SetText("WWWW");
  EXPECT_FLOAT_EQ(code.Measure().Width, narrow);
}

TEST(Label, AutoSizeTakesTheMeasuredSizeUnlessParked) {
  testing::ThemeScope theme;
  Label label;
  label.SetText("Sized");
  label.SetAutoSize(true);
  label.SetBounds(gfx::Rect::FromXYWH(7, 9, 1, 1));
  label.Layout();
  gfx::Size measured = label.Measure();
  EXPECT_EQ(label.Bounds(), gfx::Rect::FromXYWH(7, 9, measured.Width, measured.Height));
  EXPECT_EQ(label.SizeRequest(), measured);

  Label parked;
  parked.SetText("Hidden");
  parked.SetAutoSize(true);
  parked.SetBounds(gfx::Rect::FromXYWH(7, 9, 0, 0));
  parked.Layout();
  EXPECT_EQ(parked.Bounds(), gfx::Rect::FromXYWH(7, 9, 0, 0));
}

// An auto-sized label away from the origin gets a width a rounding error short of its measure
// (right minus left in floats); that must not elide it.
TEST(Label, AutoSizedLabelFitsItsOwnTextAtAnyLeft) {
  testing::ThemeScope theme;
  for (const char* text : {"45HC", "rail", "Overview", "Runs today"}) {
    for (float left : {0.0f, 10.3f, 517.7f, 1000.1f, 1234.567f}) {
      Label label;
      label.SetText(text);
      label.SetAutoSize(true);
      label.SetBounds(gfx::Rect::FromXYWH(left, 3, 1, 1));
      label.Layout();
      auto fitted = TextElide::Fit(text, Theme::Current()->Typography.Font(13), label.Bounds().Width());
      EXPECT_EQ(fitted.value_or("(nothing)"), text) << "at left " << left;
    }
  }
}

TEST(Label, DrawsInItsColourOrTheDisabledToken) {
  testing::ThemeScope theme;
  auto surface = gfx::Surface::Create(120, 30);
  Label label;
  label.SetText("MMMM");
  label.SetFontSize(20);
  label.SetColor(0xFFFF0000);
  label.SetBounds(gfx::Rect::FromXYWH(0, 0, 120, 30));
  label.Draw(surface->Canvas());
  EXPECT_GT(CountNear(*surface, 0xFFFF0000), 20);

  surface->Canvas().Clear();
  UiElementTestApi(label).SetIsEffectivelyEnabled(false);
  label.Draw(surface->Canvas());
  EXPECT_EQ(CountNear(*surface, 0xFFFF0000), 0);
  EXPECT_GT(CountNear(*surface, Theme::Current()->Colors.TextDisabled), 20);

  // Too narrow for even one character and the ellipsis: nothing at all.
  surface->Canvas().Clear();
  label.SetBounds(gfx::Rect::FromXYWH(0, 0, 4, 30));
  label.Draw(surface->Canvas());
  EXPECT_EQ(CountNear(*surface, Theme::Current()->Colors.TextDisabled), 0);
}

}  // namespace
}  // namespace tirsane
