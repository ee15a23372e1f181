/*
 * Checks the single and the two-thumb slider: clamping, the events they raise, the mapping between
 * pointer and value, and dragging through a scene. The default range is 0 to 100 and the track is
 * inset by 8 at both ends of the control. The two react differently to bad bounds: the slider
 * clamps to the swapped range, while the range slider stores them and throws when a thumb is next
 * set.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "InputTestSupport.h"
#include "base/Exceptions.h"
#include "tirsane/controls/RangeSlider.h"
#include "tirsane/controls/Slider.h"

namespace tirsane {
namespace {

using gfx::Rect;
using inputtest::SceneHarness;

TEST(SliderTest, PointerPositionsSnapToTheTrackEnds) {
  // The track runs from 8 to 208 over a 0..100 range.
  struct Case {
    float x, value;
  };
  // On the 200 px track x 58 gives (58 - 8) / 200 × 100 = 25. Positions beyond the track are held
  // at its ends.
  for (const Case& c :
       {Case{8, 0}, Case{108, 50}, Case{208, 100}, Case{-40, 0}, Case{400, 100}, Case{58, 25}}) {
    Slider slider;
    slider.SetBounds(Rect::FromXYWH(0, 0, 216, 24));
    // 70 is none of the expected results, so a pointer call that did nothing would fail.
    slider.SetValue(70);
    slider.SetValueFromPointer(c.x);
    EXPECT_FLOAT_EQ(slider.Value(), c.value) << c.x;
  }
}

TEST(SliderTest, NarrowSliderIgnoresThePointer) {
  Slider slider;
  // Two insets of 8 use up the whole width. The track has no length to divide by, and the value
  // must stay as it was.
  slider.SetBounds(Rect::FromXYWH(0, 0, 16, 24));
  slider.SetValue(30);
  slider.SetValueFromPointer(0);
  EXPECT_EQ(slider.Value(), 30);
}

TEST(SliderTest, RangeChangesReclampTheValue) {
  Slider slider;
  std::vector<float> raised;
  slider.ValueChanged.Subscribe([&](float v) { raised.push_back(v); });
  slider.SetValue(80);
  slider.SetMaximum(50);  // drags the value down
  slider.SetValue(50);    // unchanged: nothing
  slider.SetMinimum(70);  // crossed bounds clamp to the swapped range [50, 70]
  slider.SetValue(10);
  slider.SetValue(90);
  // The crossed bounds raise nothing, since 50 lies within [50, 70]; neither does 10, which clamps
  // back to 50. Only 90 moves the value, to 70.
  EXPECT_EQ(raised, (std::vector<float>{80, 50, 70}));
  slider.SetMinimum(60);
  // Lowering the minimum makes the range [50, 60], so the value drops from 70 to 60.
  EXPECT_EQ(slider.Value(), 60);
}

TEST(SliderTest, DragFollowsThePointerOnlyWhilePressed) {
  SceneHarness h;
  auto slider = h.Add<Slider>(Rect::FromXYWH(0, 0, 216, 24));
  h.Frame();
  h.Move(108, 12);
  EXPECT_EQ(slider->Value(), 0);
  h.Down(108, 12);
  EXPECT_EQ(slider->Value(), 50);
  h.Move(300, 12);  // outside the control, still captured
  EXPECT_EQ(slider->Value(), 100);
  h.Up(300, 12);
  // After the release the pointer goes to the track's start; a capture still held would set the
  // value to 0.
  h.Move(8, 12);
  EXPECT_EQ(slider->Value(), 100);
}

TEST(RangeSliderTest, ThumbsStopAtEachOther) {
  RangeSlider slider;
  std::vector<std::pair<float, float>> raised;
  slider.RangeChanged.Subscribe([&](float lo, float hi) { raised.emplace_back(lo, hi); });
  slider.SetUpperValue(40);
  slider.SetLowerValue(60);
  slider.SetLowerValue(-5);
  slider.SetUpperValue(500);
  // The lower thumb asked for 60 stops at the upper one, 40, and does not push it. The event
  // carries both values as stored after clamping.
  EXPECT_EQ(raised, (std::vector<std::pair<float, float>>{{0, 40}, {40, 40}, {0, 40}, {0, 100}}));
}

TEST(RangeSliderTest, CrossedBoundsAreAnArgumentError) {
  RangeSlider slider;
  slider.SetUpperValue(30);
  slider.SetMinimum(50);  // only stored
  // The bounds 50 to 100 are in order, but the lower thumb may range from the minimum to the upper
  // value, here 50 to 30, and that is inverted.
  EXPECT_THROW(slider.SetLowerValue(10), base::ArgumentException);
  slider.SetMinimum(0);
  slider.SetLowerValue(20);
  slider.SetMaximum(10);
  // The same from the other side: the upper thumb would range from 20 to 10. Both thumbs keep
  // their values when the call throws.
  EXPECT_THROW(slider.SetUpperValue(40), base::ArgumentException);
  EXPECT_EQ(slider.LowerValue(), 20);
  EXPECT_EQ(slider.UpperValue(), 30);
}

TEST(RangeSliderTest, PressTakesTheNearerThumbAndTheUpperOnATie) {
  // Track 8..208 over 0..100; thumbs at 20 (x 48) and 60 (x 128).
  struct Case {
    float x, lower, upper;
  };
  // x 88 is 40 from both thumbs and goes to the upper one; x 87 is 39 from the lower and moves it
  // to 39.5. x 215 lies past the track and is held at 100.
  for (const Case& c : {Case{88, 20, 40}, Case{87, 39.5f, 60}, Case{20, 6, 60}, Case{215, 20, 100}}) {
    SceneHarness h;
    auto slider = h.Add<RangeSlider>(Rect::FromXYWH(0, 0, 216, 24));
    slider->SetUpperValue(60);
    slider->SetLowerValue(20);
    h.Frame();
    h.Down(c.x, 12);
    h.Up(c.x, 12);
    EXPECT_FLOAT_EQ(slider->LowerValue(), c.lower) << c.x;
    EXPECT_FLOAT_EQ(slider->UpperValue(), c.upper) << c.x;
  }
}

TEST(RangeSliderTest, ValueAndPositionMapping) {
  RangeSlider slider;
  slider.SetBounds(Rect::FromXYWH(10, 0, 216, 24));
  // Positions include the control's own left edge: 10 + 8 + 100 = 118.
  EXPECT_EQ(slider.ValueToX(50), 118);
  EXPECT_EQ(slider.XToValue(118), 50);
  EXPECT_EQ(slider.XToValue(-100), 0);
  slider.SetMaximum(0);  // no span: every value sits at the track's left
  EXPECT_EQ(slider.ValueToX(50), 18);
}

}  // namespace
}  // namespace tirsane
