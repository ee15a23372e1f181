#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlHarness.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/DropDownButton.h"
#include "tirsane/controls/HyperlinkButton.h"
#include "tirsane/controls/SplitButton.h"
#include "tirsane/controls/ToggleButton.h"
#include "tirsane/controls/detail/ControlVisuals.h"

namespace tirsane {
namespace {

using gfx::Rect;
using testing::Centre;
using testing::ControlHarness;

float LabelWidth(const std::string& text) {
  return detail::TextWidth(text, Theme::Current()->Typography.Font(13));
}

TEST(Button, MeasuresItsContent) {
  testing::ThemeScope theme;
  struct Case {
    const char* name;
    std::string text;
    IconGlyph glyph, trailing;
    float content, measured, autoSize;
  };
  const float save = LabelWidth("Save");
  const Case cases[] = {
      {"label only", "Save", IconGlyph::None, IconGlyph::None, save, save + 20, save + 20},
      {"icon button: no gap", "", IconGlyph::Settings, IconGlyph::None, 16, 36, 42},
      {"glyph and label", "Save", IconGlyph::Save, IconGlyph::None, 16 + 6 + save, 16 + 6 + save + 20,
       16 + 6 + save + 20},
      {"trailing glyph: 22 when sizing, 16 when measured", "Save", IconGlyph::None, IconGlyph::ChevronDown,
       save, save + 20 + 16, save + 20 + 22},
  };
  for (const Case& c : cases) {
    auto button = std::make_shared<Button>();
    button->SetText(c.text);
    button->SetGlyph(c.glyph);
    button->SetTrailingGlyph(c.trailing);
    button->SetAutoSize(true);
    button->SetBounds(Rect::FromXYWH(5, 5, 1, 1));
    button->Layout();
    EXPECT_FLOAT_EQ(button->ContentWidth(Theme::Current()->Typography.Font(13)), c.content) << c.name;
    EXPECT_FLOAT_EQ(button->MeasuredWidth(), c.measured) << c.name;
    EXPECT_FLOAT_EQ(button->Bounds().Width(), c.autoSize) << c.name;
    EXPECT_EQ(button->Bounds().Height(), 28) << c.name;
  }
}

TEST(Button, DrawsItsVariantAndDisabledState) {
  ControlHarness h(300, 100);
  const ColorTokens& c = Theme::Current()->Colors;
  auto subtle = h.Add<Button>(Rect::FromXYWH(10, 10, 80, 30));
  subtle->SetVariant(ButtonVariant::Subtle);
  subtle->SetIsEnabled(false);
  auto secondary = h.Add<Button>(Rect::FromXYWH(110, 10, 80, 30));
  secondary->SetVariant(ButtonVariant::Secondary);
  secondary->SetIsEnabled(false);
  auto pill = h.Add<Button>(Rect::FromXYWH(210, 10, 80, 30));
  pill->SetCornerRadius(40);
  h.Frame();
  EXPECT_EQ(h.Pixel(15, 25), c.AppBackground) << "a disabled subtle button draws no fill";
  EXPECT_EQ(h.Pixel(150, 25), c.ControlDisabled);
  EXPECT_EQ(h.Pixel(150, 10), c.BorderDisabled) << "the secondary keeps its border when disabled";
  EXPECT_EQ(h.Pixel(250, 25), c.Accent);
  EXPECT_EQ(h.Pixel(211, 11), c.AppBackground) << "a radius above half the height draws a pill";
}

// A caption too long for a narrow drop-down button is shortened before the chevron, never drawn under
// it: right of the text's room the button draws exactly as it does with no caption.
TEST(DropDownButton, ANarrowButtonKeepsItsCaptionClearOfTheChevron) {
  ControlHarness h(200, 100);
  auto narrow = h.Add<DropDownButton>(Rect::FromXYWH(10, 10, 60, 28));
  narrow->SetText("Action");
  auto blank = h.Add<DropDownButton>(Rect::FromXYWH(110, 10, 60, 28));
  auto wide = h.Add<DropDownButton>(Rect::FromXYWH(10, 50, 120, 28));
  wide->SetText("Action");
  h.Frame();
  for (int x = 10 + 60 - 30; x < 70; ++x)
    for (int y = 10; y < 38; ++y) ASSERT_EQ(h.Pixel(x, y), h.Pixel(x + 100, y)) << x << "," << y;
  // Where it fits, the caption is whole: ink reaches past where the shortened one stops.
  bool ink = false;
  for (int y = 50; y < 78; ++y) ink |= h.Pixel(10 + 14 + static_cast<int>(LabelWidth("Actio")), y) != h.Pixel(125, y);
  EXPECT_TRUE(ink);
}

TEST(Button, HoverAndPressEaseOverTheStateChangeDuration) {
  ControlHarness h;
  auto button = h.Add<Button>(Rect::FromXYWH(10, 10, 80, 30));
  h.Frame();
  h.Move({20, 20});
  h.Frame(0.1f);
  EXPECT_NEAR(button->HoverValue(), 1 - std::exp(-4.6f), 1e-4) << "about 1 % remains after one duration";
  h.theme.Data().Motion.Fast = 0;
  h.Frame(0.001f);
  EXPECT_EQ(button->HoverValue(), 1) << "no duration jumps";
}

TEST(Button, ClicksFromPointerAndKeyboard) {
  ControlHarness h;
  auto button = h.Add<Button>(Rect::FromXYWH(10, 10, 80, 30));
  auto toggle = h.Add<ToggleButton>(Rect::FromXYWH(110, 10, 80, 30));
  auto link = h.Add<HyperlinkButton>(Rect::FromXYWH(210, 10, 0, 0));
  link->SetText("Open");
  std::vector<std::string> log;
  button->Clicked.Subscribe([&] { log.push_back("button"); });
  toggle->CheckedChanged.Subscribe([&](bool on) { log.push_back(on ? "checked" : "unchecked"); });
  toggle->Clicked.Subscribe([&] { log.push_back("toggle"); });
  link->Clicked.Subscribe([&] { log.push_back("link"); });
  h.Frame();
  EXPECT_EQ(toggle->Variant(), ButtonVariant::Secondary);

  h.Click({20, 20});
  h.Key(Key::Space);
  h.Press({20, 20});
  h.Release({400, 90});  // released off the button: no click
  h.Click({120, 20});
  h.Frame();
  EXPECT_EQ(toggle->Variant(), ButtonVariant::Primary);
  h.Key(Key::Enter);
  h.Click(Centre(link->Bounds()));
  EXPECT_EQ(link->Bounds().Height(), 1.5f * 13);
  EXPECT_EQ(log, (std::vector<std::string>{"button", "button", "checked", "toggle", "unchecked", "toggle",
                                           "link"}));
}

TEST(SplitButton, TheChevronZoneNeverRunsTheMainAction) {
  ControlHarness h;
  auto split = h.Add<SplitButton>(Rect::FromXYWH(10, 10, 150, 30));
  int clicks = 0;
  split->Clicked.Subscribe([&] { ++clicks; });
  h.Frame();
  h.Click({155, 20});
  EXPECT_EQ(clicks, 0) << "even with an empty menu";
  EXPECT_FALSE(split->IsOpen());
  split->Items() = {std::make_shared<MenuItem>("Send later")};
  h.Click({155, 20});
  EXPECT_TRUE(split->IsOpen());
  EXPECT_EQ(clicks, 0);
  h.scene.CloseAllPopups();
  EXPECT_FALSE(split->IsOpen());
  h.Click({40, 20});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tirsane
