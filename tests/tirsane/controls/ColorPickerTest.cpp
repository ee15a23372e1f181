/*
 * Checks the colour picker at two levels: the static conversions between HSV and ARGB, then the
 * control itself, set from code and dragged in a scene. A press in the square sets saturation and
 * value, a press in the bar sets the hue, and each change made by the pointer is reported with the
 * resulting colour.
 */
#include <gtest/gtest.h>

#include <vector>

#include "InputTestSupport.h"
#include "tirsane/controls/ColorPicker.h"

namespace tirsane {
namespace {

using gfx::Color;
using gfx::Rect;
using inputtest::SceneHarness;

TEST(ColorPickerTest, HsvConversionsOfKnownColours) {
  struct Case {
    float h, s, v;
    uint32_t argb;
  };
  // For the last case, 0.8 · 255 = 204 (CC) is the largest channel and half of it, 102 (66), the
  // smallest. Hue 210 lies midway between cyan and blue, which puts green at 153 (99).
  for (const Case& c : {Case{0, 1, 1, 0xFFFF0000}, Case{120, 1, 1, 0xFF00FF00}, Case{240, 1, 1, 0xFF0000FF},
                        Case{60, 1, 1, 0xFFFFFF00}, Case{300, 1, 1, 0xFFFF00FF}, Case{0, 0, 0.5f, 0xFF808080},
                        Case{0, 0, 0, 0xFF000000}, Case{210, 0.5f, 0.8f, 0xFF6699CC}}) {
    EXPECT_EQ(ColorPicker::HsvToColor(c.h, c.s, c.v), Color(c.argb)) << c.h << " " << c.s << " " << c.v;
    // Greys and black have no hue of their own, so converting them back could not recover one.
    if (c.s > 0 && c.v > 0) {
      auto hsv = ColorPicker::ColorToHsv(c.argb);
      EXPECT_NEAR(hsv.Hue, c.h, 0.01) << Color(c.argb).ToString();
      EXPECT_NEAR(hsv.Saturation, c.s, 0.01);
      EXPECT_NEAR(hsv.Value, c.v, 0.01);
    }
  }
  // The bottom of the hue bar is red again; values out of range are pinned.
  EXPECT_EQ(ColorPicker::HsvToColor(360, 1, 1), Color(0xFFFF0000));
  EXPECT_EQ(ColorPicker::HsvToColor(30, 2, -1), Color(0xFF000000));
}

TEST(ColorPickerTest, EveryColourSurvivesARoundTripAtFullAlpha) {
  ColorPicker picker;
  // The steps 15, 17 and 5 all divide 255, so both ends of each channel are covered: 18 · 16 · 52
  // = 14976 colours. The alpha of 0x40 must come back as 255.
  for (int r = 0; r < 256; r += 15) {
    for (int g = 0; g < 256; g += 17) {
      for (int b = 0; b < 256; b += 5) {
        Color colour =
            Color::FromArgb(0x40, static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
        picker.SetColor(colour);
        ASSERT_EQ(picker.Color(), colour.WithAlpha(255)) << colour.ToString();
      }
    }
  }
}

TEST(ColorPickerTest, SettingTheColourMovesTheMarkersWithoutAnEvent) {
  ColorPicker picker;
  EXPECT_EQ(picker.Color(), Color(0xFFFF0000));
  int raised = 0;
  picker.ColorChanged.Subscribe([&](Color) { ++raised; });
  picker.SetColor(0x806699CC);
  EXPECT_NEAR(picker.Hue(), 210, 1e-3);
  EXPECT_NEAR(picker.Saturation(), 0.5, 1e-3);
  EXPECT_NEAR(picker.Value(), 0.8, 1e-3);
  EXPECT_EQ(raised, 0);
}

// Square 0..172 × 0..100, hue bar 182..200.
struct PickerScene {
  // The picker's initialiser uses the harness, so the harness has to be declared first. The
  // handler captures this, so a scene must stay where it was constructed.
  SceneHarness h;
  std::shared_ptr<ColorPicker> picker = h.Add<ColorPicker>(Rect::FromXYWH(0, 0, 200, 100));
  std::vector<Color> raised;
  PickerScene() {
    picker->ColorChanged.Subscribe([this](Color c) { raised.push_back(c); });
    h.Frame();
  }
};

TEST(ColorPickerTest, TheDragKeepsTheAreaItStartedIn) {
  PickerScene s;
  // 43 / 172 = 0.25 across, and 25 of 100 down leaves a value of 0.75.
  s.h.Down(43, 25);
  EXPECT_NEAR(s.picker->Saturation(), 0.25, 1e-4);
  EXPECT_NEAR(s.picker->Value(), 0.75, 1e-4);
  s.h.Move(190, -30);  // over the hue bar and above the square: still the square
  EXPECT_EQ(s.picker->Hue(), 0);
  EXPECT_EQ(s.picker->Saturation(), 1);
  EXPECT_EQ(s.picker->Value(), 1);
  s.h.Move(100, 400);
  EXPECT_EQ(s.picker->Value(), 0);
  s.h.Up(100, 400);
  EXPECT_EQ(s.picker->Target(), ColorPicker::DragTarget::None);
  s.h.Move(10, 10);
  // The press and two moves raised one event each; the release and the move after it raised none.
  EXPECT_EQ(s.raised.size(), 3u);

  s.h.Down(190, 50);  // the hue bar
  // Halfway down the bar is 180. The value is still 0 from the last drag, so the colour is black
  // whatever the hue: the hue has to be stored, not worked out from the colour.
  EXPECT_NEAR(s.picker->Hue(), 180, 1e-3);
  s.h.Move(20, 200);
  // Pinned at 360 and not wrapped to 0, so the marker stays at the bottom.
  EXPECT_EQ(s.picker->Hue(), 360);
  EXPECT_EQ(s.raised.back(), s.picker->Color());
  s.h.Up(20, 200);
}

TEST(ColorPickerTest, ADisabledPickerIgnoresPresses) {
  PickerScene s;
  s.picker->SetIsEnabled(false);
  s.h.Frame();
  s.h.Down(43, 25);
  s.h.Up(43, 25);
  // Called directly, past the scene's own guard, the press is still ignored.
  s.picker->OnPointerDown({{43, 25}, PointerButton::Left, KeyModifiers::None});
  EXPECT_TRUE(s.raised.empty());
  EXPECT_EQ(s.picker->Color(), Color(0xFFFF0000));
}

}  // namespace
}  // namespace tirsane
