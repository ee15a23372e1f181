#include "tirsane/controls/Label.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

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

// A label keeps what its text was elided to from one frame to the next: after each change it is drawn
// with (text, width, size, weight, face, the theme's typeface) it must draw what a new label draws.
TEST(Label, KeptElisionFollowsEveryChange) {
  testing::ThemeScope theme;
  auto draw = [](Label& label) {
    auto surface = gfx::Surface::Create(220, 24);
    label.Draw(surface->Canvas());
    return surface->ReadPixels();
  };
  auto start = [](Label& label) {
    label.SetText("Lowcountry Beverage Distributors of Charleston");
    label.SetFontSize(12);
    label.SetBounds(gfx::Rect::FromXYWH(4, 2, 150, 20));
  };
  struct Change {
    const char* Name;
    std::function<void(Label&)> Apply;
  };
  const Change changes[] = {
      {"other text to elide", [](Label& l) { l.SetText("Peachtree Appliance Supply Company of Georgia"); }},
      {"text that fits", [](Label& l) { l.SetText("Tidewater Tire"); }},
      {"same length, other letters",
       [](Label& l) { l.SetText("Howcountry Beverage Distributors of Charleston"); }},
      {"narrower", [](Label& l) { l.SetBounds(gfx::Rect::FromXYWH(4, 2, 90, 20)); }},
      {"wide enough for all", [](Label& l) { l.SetBounds(gfx::Rect::FromXYWH(4, 2, 214, 20)); }},
      {"larger", [](Label& l) { l.SetFontSize(14); }},
      {"bold", [](Label& l) { l.SetBold(true); }},
      {"fixed pitch", [](Label& l) { l.SetFixedPitch(true); }},
      {"too narrow for anything", [](Label& l) { l.SetBounds(gfx::Rect::FromXYWH(4, 2, 3, 20)); }},
  };
  Label original;
  start(original);
  const std::vector<uint32_t> before = draw(original);
  for (const Change& change : changes) {
    SCOPED_TRACE(change.Name);
    Label kept;
    start(kept);
    draw(kept);
    draw(kept);
    change.Apply(kept);
    Label fresh;
    start(fresh);
    change.Apply(fresh);
    const std::vector<uint32_t> expected = draw(fresh);
    EXPECT_NE(expected, before) << "the change shows";
    EXPECT_EQ(draw(kept), expected);
  }

  // The theme's face changes under a label that has not changed at all.
  Label kept;
  start(kept);
  draw(kept);
  theme.Data().Typography.Typeface = theme.Data().Typography.FixedPitchTypeface;
  Label fresh;
  start(fresh);
  const std::vector<uint32_t> expected = draw(fresh);
  EXPECT_NE(expected, before);
  EXPECT_EQ(draw(kept), expected);
}

}  // namespace
}  // namespace tirsane
