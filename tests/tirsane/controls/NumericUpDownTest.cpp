/*
 * Covers the numeric box from its text parser and formatter to typing, spin buttons and layout.
 * The value and the text are checked together, since they can differ: the text is rounded, and
 * typed text becomes the value only on a commit. Tests of plain state use a bare control, while
 * those needing focus or time run it in a SceneHarness.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "base/Utf16.h"
#include "tirsane/controls/NumericUpDown.h"

namespace tirsane {
namespace {

using gfx::Rect;
using inputtest::SceneHarness;

TEST(NumericUpDownTest, ParsesInvariantNumbersOnly) {
  struct Case {
    const char* text;
    std::optional<float> value;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // Surrounding spaces, a sign and an exponent are accepted, but the whole text must be a number,
  // so "12abc" gives no value rather than 12. Too large a magnitude becomes infinity and too small
  // a one 0, both still counting as parsed.
  for (const Case& c :
       {Case{"42", 42}, Case{"  -3.5 ", -3.5f}, Case{"+.5", 0.5f}, Case{"7.", 7}, Case{"1e2", 100},
        Case{"2.5E-1", 0.25f}, Case{"1e400", inf}, Case{"-1e400", -inf}, Case{"1e-400", 0}, Case{"", {}},
        Case{"   ", {}}, Case{"12abc", {}}, Case{"1,000", {}}, Case{"1e", {}}, Case{".", {}}, Case{"--1", {}},
        Case{"NaN", {}}, Case{"0x10", {}}}) {
    EXPECT_EQ(NumericUpDown::ParseNumber(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(NumericUpDownTest, TextShowsAtMostTheDecimalsWithoutTrailingZeros) {
  struct Case {
    int decimals;
    float value;
    const char* text;
  };
  // Halves round away from zero here, 2.5 to "3", and a negative number of decimals acts as 0, so
  // 7.25 shows as "7".
  for (const Case& c : {Case{2, 8, "8"}, Case{2, 10.5f, "10.5"}, Case{2, 1.234f, "1.23"}, Case{0, 2.6f, "3"},
                        Case{0, 2.5f, "3"}, Case{-1, 7.25f, "7"}}) {
    NumericUpDown box;
    box.SetDecimals(c.decimals);
    box.SetValue(c.value);
    EXPECT_EQ(box.TextField().Text(), c.text) << c.value;
    EXPECT_FLOAT_EQ(box.Value(), c.value);  // the value keeps what the text rounds
  }
}

TEST(NumericUpDownTest, ClampingAndACrossedRange) {
  NumericUpDown box;
  std::vector<float> raised;
  box.ValueChanged.Subscribe([&](float v) { raised.push_back(v); });
  box.SetValue(150);
  box.SetValue(-5);
  box.SetMaximum(-10);  // below Minimum: always Maximum
  box.SetValue(30);
  box.StepBy(3);
  EXPECT_EQ(box.Value(), -10);
  EXPECT_EQ(box.TextField().Text(), "-10");
  // The default range is 0 to 100, so 150 gives 100 and -5 gives 0. Lowering the maximum to -10
  // moves the value at once; the later 30 and the step end on -10 again and raise nothing.
  EXPECT_EQ(raised, (std::vector<float>{100, 0, -10}));
}

TEST(NumericUpDownTest, EnterAndLosingFocusCommitWhatWasTyped) {
  SceneHarness h;
  auto box = h.Add<NumericUpDown>(Rect::FromXYWH(10, 10, 120, 28));
  box->SetMaximum(50);
  box->SetValue(12);
  auto other = h.Add<NumericUpDown>(Rect::FromXYWH(10, 60, 120, 28));
  h.Frame();

  struct Case {
    std::u16string typed;
    bool enter;
    float value;
    const char* text;
  };
  // The cases share one box and build on each other: "12abc" falls back to the 12 set above, "1e2"
  // is 100 cut to the maximum of 50, and the empty text keeps the 7 of the case before.
  for (const Case& c : {Case{u"12abc", true, 12, "12"}, Case{u"1e2", true, 50, "50"},
                        Case{u" 7 ", false, 7, "7"}, Case{u"", true, 7, "7"}}) {
    h.Click(20, 20);
    ASSERT_EQ(h.Scene().Focused(), &box->TextField());
    // Emptied first, so that the typed characters do not join the text left by the previous
    // commit.
    box->TextField().SetText("");
    h.Type(c.typed);
    if (c.enter) {
      h.Key(Key::Enter);
    } else {
      h.Click(20, 70);  // focus moves to the other field
    }
    EXPECT_EQ(box->Value(), c.value) << base::Utf16ToUtf8(c.typed);
    EXPECT_EQ(box->TextField().Text(), c.text);
  }
}

TEST(NumericUpDownTest, HoldingASpinButtonRepeatsFifteenTimesASecondAfterADelay) {
  SceneHarness h;
  auto box = h.Add<NumericUpDown>(Rect::FromXYWH(0, 0, 120, 28));
  h.Frame();
  // The up button spans x 98..120 and y 0..13.
  h.Down(110, 5);
  EXPECT_EQ(box->Value(), 1);
  for (int i = 0; i < 25; ++i) h.Frame(0.04f);  // one second in 25 frames
  h.Up(110, 5);
  // One step at the press, then about nine in the 0.6 s after the 0.4 s delay.
  const float held = box->Value();
  EXPECT_GE(held, 9);
  EXPECT_LE(held, 10);
  // A whole second after the release adds no step, so the repeat has stopped.
  h.Frame(1);
  EXPECT_EQ(box->Value(), held);

  h.Click(110, 20);  // the down button
  EXPECT_EQ(box->Value(), held - 1);
}

TEST(NumericUpDownTest, LayoutSplitsTheFieldAndTheSpinners) {
  NumericUpDown box;
  box.SetAutoSize(true);
  box.SetBounds(Rect::FromXYWH(10, 20, 150, 40));
  box.Layout();
  // With auto-size the given height of 40 gives way to 28, while the width stays. The spinners
  // take the right 22, a gap of 4 precedes them, and the two buttons of 13 are parted by 2: 13 + 2
  // + 13 = 28.
  EXPECT_EQ(box.Bounds(), Rect::FromXYWH(10, 20, 150, 28));
  EXPECT_EQ(box.TextField().Bounds(), Rect::FromLTRB(10, 20, 134, 48));
  EXPECT_EQ(box.UpButton().Bounds(), Rect::FromLTRB(138, 20, 160, 33));
  EXPECT_EQ(box.DownButton().Bounds(), Rect::FromLTRB(138, 35, 160, 48));
}

}  // namespace
}  // namespace tirsane
