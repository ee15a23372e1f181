/*
 * Drives the two-state and pick-one controls through clicks, drags, keys and direct calls, and
 * checks both the resulting state and the events raised on the way. Tests that need hit testing or
 * layout put the control in a scene harness and draw a frame before the first pointer input; the
 * others build the control alone and call its handlers by hand. Handlers append to local vectors
 * or counters, so a missing, repeated or misordered event fails the comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ControlHarness.h"
#include "InputTestSupport.h"
#include "tirsane/controls/CheckBox.h"
#include "tirsane/controls/RadioButton.h"
#include "tirsane/controls/RadioGroup.h"
#include "tirsane/controls/RatingControl.h"
#include "tirsane/controls/SegmentedControl.h"
#include "tirsane/controls/ToggleSwitch.h"
#include "tirsane/gfx/DrawRecorder.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/ThemeScope.h"

namespace tirsane {
namespace {

using gfx::Rect;
using inputtest::SceneHarness;

TEST(CheckBoxTest, ClickFlipsAndReportsAutoSizeKeepsWidth) {
  SceneHarness h;
  auto box = h.Add<CheckBox>(Rect::FromXYWH(10, 10, 160, 40));
  box->SetAutoSize(true);
  std::vector<bool> raised;
  box->CheckedChanged.Subscribe([&](bool on) { raised.push_back(on); });
  h.Frame();
  // Auto-size brings the height from 40 to 28 but leaves the width at 160, so the area to the
  // right of the caption still belongs to the box.
  EXPECT_EQ(box->Bounds(), Rect::FromXYWH(10, 10, 160, 28));
  h.Click(15, 20);
  h.Click(15, 20);
  box->SetIsChecked(true);  // from code: no event
  EXPECT_EQ(raised, (std::vector<bool>{true, false}));
}

// The order matters to handlers: by the time the group reports, the old button must already be
// unchecked. If it were not, the log entry would read "changed to b while a still checked" and the
// comparison would fail.
TEST(RadioGroupTest, SelectingAnotherButtonUnchecksTheFirstBeforeReporting) {
  SceneHarness h;
  auto group = std::make_shared<RadioGroup>();
  auto a = h.Add<RadioButton>(Rect::FromXYWH(10, 10, 120, 24));
  auto b = h.Add<RadioButton>(Rect::FromXYWH(10, 40, 120, 24));
  a->SetGroup(group);
  b->SetGroup(group);
  std::vector<std::string> log;
  a->Checked.Subscribe([&] { log.push_back("a checked"); });
  b->Checked.Subscribe([&] { log.push_back("b checked"); });
  group->SelectionChanged.Subscribe([&](RadioButton* selected) {
    log.push_back(std::string("changed to ") + (selected == a.get() ? "a" : "b") +
                  (a->IsChecked() && selected != a.get() ? " while a still checked" : ""));
  });

  h.Frame();
  h.Click(15, 20);
  h.Click(15, 20);  // clicking the checked button changes nothing
  h.Click(15, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"a checked", "changed to a", "b checked", "changed to b"}));
  EXPECT_FALSE(a->IsChecked());
  EXPECT_TRUE(b->IsChecked());
  EXPECT_EQ(group->Selected(), b.get());
}

TEST(RadioGroupTest, ButtonsMoveBetweenGroupsAndLeaveWhenDestroyed) {
  auto first = std::make_shared<RadioGroup>();
  auto second = std::make_shared<RadioGroup>();
  auto a = std::make_shared<RadioButton>();
  a->SetGroup(first);
  // Joining the second group has to take the button out of the first as well; otherwise two groups
  // would both list it.
  a->SetGroup(second);
  EXPECT_TRUE(first->Buttons().empty());
  ASSERT_EQ(second->Buttons().size(), 1u);
  a->SetIsChecked(true);
  EXPECT_EQ(second->Selected(), a.get());
  // This drops the test's own reference. The group must not keep the button alive, and it must
  // forget both the list entry and the selection, or Selected() would return a dangling pointer.
  a.reset();
  EXPECT_TRUE(second->Buttons().empty());
  EXPECT_EQ(second->Selected(), nullptr);

  // Without a group the button checks itself and raises once.
  RadioButton loose;
  int checked = 0;
  loose.Checked.Subscribe([&] { ++checked; });
  loose.OnClick();
  loose.OnClick();
  EXPECT_TRUE(loose.IsChecked());
  EXPECT_EQ(checked, 1);
}

TEST(ToggleSwitchTest, FirstFrameJumpsThenTheKnobEasesOverTheBaseDuration) {
  testing::ThemeScope theme;
  theme.Data().Motion.SetMenu(5.0f);  // a role override must not slow the knob
  ToggleSwitch toggle;
  toggle.SetIsOn(true);
  // -1 marks a knob that has not been placed yet. The first Update puts it straight at its target,
  // so a switch created in the on state does not slide there when it first appears.
  EXPECT_EQ(toggle.KnobPosition(), -1);
  toggle.Update(0.016f);
  EXPECT_EQ(toggle.KnobPosition(), 1);

  std::vector<bool> raised;
  toggle.Toggled.Subscribe([&](bool on) { raised.push_back(on); });
  toggle.OnClick();
  toggle.Update(0.09f);  // half of Normal (0.18 s)
  // The knob runs from 1 towards 0. The expected value, about 0.100, fits a decay of exp(-4.6 · t
  // / Normal): 0.09 / 0.18 is one half, and half of 4.6 is 2.3. With the 5 s override the knob
  // would have barely moved.
  EXPECT_NEAR(toggle.KnobPosition(), std::exp(-2.3f), 1e-4);
  toggle.Update(1.0f);
  EXPECT_NEAR(toggle.KnobPosition(), 0, 1e-4);
  EXPECT_EQ(raised, (std::vector<bool>{false}));

  // A duration of zero must not end up in a division: the next update, however short, lands
  // exactly on the target.
  theme.Data().Motion.Normal = 0;
  toggle.OnClick();
  toggle.Update(0.001f);
  EXPECT_EQ(toggle.KnobPosition(), 1);
}

TEST(ToggleSwitchTest, KnobRadiusFollowsTheTrack) {
  struct Case {
    std::optional<float> width, height, knob;
    float radius;
  };
  // The radii fit half the smaller track side less a margin of 3: 60 by 30 gives 15 - 3 = 12, and
  // 4 by 22 gives 2 - 3 = -1, which is held at 0. An explicit knob size wins over the track, so 10
  // gives a radius of 5.
  for (const Case& c : {Case{{}, {}, {}, 8}, Case{60, 30, {}, 12}, Case{4, 22, {}, 0}, Case{{}, {}, 10, 5}}) {
    ToggleSwitch toggle;
    toggle.SetTrackWidth(c.width);
    toggle.SetTrackHeight(c.height);
    toggle.SetKnobSize(c.knob);
    EXPECT_EQ(toggle.KnobRadius(), c.radius);
  }
}

// Given room for its label, a switch keeps the label inside it, shortened with an ellipsis; laid out
// without any room for it, the label runs on as before. What it draws is what the walk's check reads.
TEST(ToggleSwitchTest, ALabelLongerThanItsRoomIsShortenedInsideTheSwitch) {
  const std::string text = "Park the current draft when restoring a staged prompt";
  struct Case {
    float Width;
    bool Shortened;
  };
  for (const Case c : {Case{200, true}, Case{0, false}, Case{700, false}}) {
    SCOPED_TRACE(c.Width);
    tirsane::testing::ControlHarness harness(800, 100);
    auto toggle = harness.Add<ToggleSwitch>(gfx::Rect::FromXYWH(10, 10, c.Width, 26));
    toggle->SetText(text);
    gfx::DrawRecorder recorder;
    harness.surface->Canvas().SetRecorder(&recorder);
    harness.Frame();
    // The canvas holds a plain pointer to the recorder, which is destroyed before the harness at
    // the end of the loop body, so it is detached first.
    harness.surface->Canvas().SetRecorder(nullptr);
    // The label is the single text run a switch draws. The assertion also guards the index on the
    // next line.
    ASSERT_EQ(recorder.Runs().size(), 1u);
    const auto& run = recorder.Runs()[0];
    EXPECT_EQ(run.Text.ends_with("\u2026"), c.Shortened) << run.Text;
    EXPECT_EQ(run.Text == text, !c.Shortened);
    if (c.Width > 0) {
      // The switch starts at x = 10, so with a width of 200 the ink of the shortened label has to
      // end by 210.
      EXPECT_LE(run.Ink.Right, 10 + c.Width);
    }
  }
}

// Measures with the theme's semi-bold font at 13, which the expected segment widths below are
// built on. Deriving them this way keeps the tests independent of the metrics of the installed
// font.
float Caption(const std::string& text) {
  return GlyphFallback::Measure(text, Theme::Current()->Typography.SemiBoldFont(13));
}

// Clamping uses the items present at the time of the call, so they are set first. With no items
// the index stays 0, not -1.
TEST(SegmentedControlTest, SelectedIndexIsClamped) {
  SegmentedControl empty;
  empty.SetSelectedIndex(4);
  EXPECT_EQ(empty.SelectedIndex(), 0);

  struct Case {
    int set, expected;
  };
  for (const Case& c : {Case{-1, 0}, Case{1, 1}, Case{99, 2}}) {
    SegmentedControl control;
    control.Items() = {"Day", "Week", "Month"};
    control.SetSelectedIndex(c.set);
    EXPECT_EQ(control.SelectedIndex(), c.expected) << c.set;
  }
}

TEST(SegmentedControlTest, SegmentsShareTheWidthUntilTheWidestCaptionNoLongerFits) {
  SegmentedControl control;
  control.Items() = {"A", "Much longer caption", "B"};
  const float widest = Caption("Much longer caption");
  // The 6 is an inset of 3 at both ends and the 4 is two gaps of 2, so 10 is lost before sharing.
  // Each share is then widest + 8 + 10, which leaves the longest caption 10 more than it needs.
  const float wide = 3 * (widest + 8) + 6 + 4 + 30;  // room for equal shares
  control.SetBounds(Rect::FromXYWH(0, 0, wide, 30));
  auto widths = control.SegmentWidths();
  EXPECT_FALSE(widths.ContentSized);
  EXPECT_FLOAT_EQ(widths.Segments[0], (wide - 10) / 3);
  EXPECT_FALSE(control.IsContentSized());

  const float contentSum = Caption("A") + Caption("Much longer caption") + Caption("B") + 60;
  // One more than the content needs, so nothing has to shrink, yet a third of it is too narrow for
  // the long caption. Segments then take their caption's width plus 20.
  control.SetBounds(Rect::FromXYWH(0, 0, contentSum + 10 + 1, 30));
  widths = control.SegmentWidths();
  EXPECT_TRUE(widths.ContentSized);
  EXPECT_FLOAT_EQ(widths.Segments[1], widest + 20);
  EXPECT_FLOAT_EQ(control.PreferredWidth(), contentSum + 4 + 6);

  control.SetBounds(Rect::FromXYWH(0, 0, 110, 30));  // shrunk proportionally into 100
  widths = control.SegmentWidths();
  float sum = 0;
  for (float w : widths.Segments) sum += w;
  EXPECT_NEAR(sum, 100, 1e-3);
  // Shrinking scales the segments by one common factor, so the ratio between two of them stays
  // that of their unshrunk widths.
  EXPECT_NEAR(widths.Segments[1] / widths.Segments[0], (widest + 20) / (Caption("A") + 20), 1e-4);

  Rect second = control.SegmentRect(1);
  EXPECT_FLOAT_EQ(second.Left, 3 + widths.Segments[0] + 2);
  EXPECT_EQ(second.Top, 3);
  EXPECT_EQ(second.Bottom, 27);
  // Asking for the rectangle of a segment that does not exist throws, while setting such an index
  // is clamped.
  EXPECT_THROW(control.SegmentRect(3), base::ArgumentOutOfRangeException);
  EXPECT_THROW(control.SegmentRect(-1), base::ArgumentOutOfRangeException);
}

TEST(SegmentedControlTest, ClicksPickTheSegmentUnderThePressAndSkipDisabledOnes) {
  SceneHarness h;
  auto control = h.Add<SegmentedControl>(Rect::FromXYWH(0, 0, 310, 30));
  control->Items() = {"One", "Two", "Three"};  // equal shares of 100: 3..103, 105..205, 207..307
  control->DisabledSegments().insert("Two");
  std::vector<int> raised;
  control->SelectionChanged.Subscribe([&](int i) { raised.push_back(i); });
  h.Frame();
  h.Click(150, 15);     // disabled: nothing
  h.Click(103.5f, 15);  // in the gap, still the first's reach (right + 1)
  h.Click(250, 15);
  h.Click(309, 15);  // beyond every segment: the last
  // One event for four clicks: the press in the gap resolves to the first segment and the one at
  // 309 to the last, and both were already selected by then.
  EXPECT_EQ(raised, (std::vector<int>{2}));
  EXPECT_EQ(control->SelectedIndex(), 2);
  EXPECT_EQ(h.Scene().Focused(), control.get());
}

TEST(SegmentedControlTest, KeysStepOverDisabledSegmentsAndStayHandledAtTheEnds) {
  SegmentedControl control;
  control.Items() = {"A", "B", "C", "D"};
  control.DisabledSegments() = {"B", "D"};
  struct Case {
    Key key;
    int from, to;
  };
  // Right from 2 finds only the disabled D and stays put, and End from 0 stops at C for the same
  // reason. The key still counts as handled, so it does not travel on to something else.
  for (const Case& c : {Case{Key::Right, 0, 2}, Case{Key::Right, 2, 2}, Case{Key::Left, 2, 0},
                        Case{Key::Left, 0, 0}, Case{Key::End, 0, 2}, Case{Key::Home, 2, 0}}) {
    control.SetSelectedIndex(c.from);
    EXPECT_TRUE(control.OnKeyDown({c.key, KeyModifiers::None}));
    EXPECT_EQ(control.SelectedIndex(), c.to) << ToString(c.key) << " from " << c.from;
  }
  EXPECT_FALSE(control.OnKeyDown({Key::Enter, KeyModifiers::None}));

  control.DisabledSegments() = {"A", "B", "C", "D"};
  // Code may select a disabled segment; only the keys skip them. With nothing enabled to move to,
  // the index stays at 1.
  control.SetSelectedIndex(1);
  for (Key key : {Key::Left, Key::Right, Key::Home, Key::End}) {
    EXPECT_TRUE(control.OnKeyDown({key, KeyModifiers::None}));
    EXPECT_EQ(control.SelectedIndex(), 1);
  }
}

TEST(RatingControlTest, ClickSetsOrClearsTheStarUnderThePointer) {
  struct Case {
    int value;
    bool allowClear;
    float x;
    int expected;
    int events;
  };
  // Stars are 24 wide with 4 between them: star 3 spans 56..80.
  for (const Case& c : {Case{0, true, 60, 3, 1}, Case{3, true, 60, 0, 1}, Case{3, false, 60, 3, 0},
                        Case{1, true, 139, 5, 1}, Case{2, true, 500, 5, 1}}) {
    SceneHarness h;
    auto rating = h.Add<RatingControl>(Rect::FromXYWH(0, 0, 600, 24));
    rating->SetValue(c.value);
    rating->SetAllowClear(c.allowClear);
    int events = 0;
    rating->ValueChanged.Subscribe([&](int) { ++events; });
    h.Frame();
    h.Click(c.x, 12);
    EXPECT_EQ(rating->Value(), c.expected) << c.x;
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(rating->StarUnderPointer(), -1);
  }
}

TEST(RatingControlTest, DraggingPreviewsAndTheReleaseSets) {
  SceneHarness h;
  auto rating = h.Add<RatingControl>(Rect::FromXYWH(0, 0, 140, 24));
  h.Frame();
  h.Down(5, 12);
  EXPECT_EQ(rating->StarUnderPointer(), 1);
  // Star 4 spans 84..108. The pointer only previews it; the value stays 0 until the release.
  h.Move(100, 12);
  EXPECT_EQ(rating->StarUnderPointer(), 4);
  EXPECT_EQ(rating->Value(), 0);
  h.Up(100, 12);
  EXPECT_EQ(rating->Value(), 4);
}

TEST(RatingControlTest, MaximumNeedsAStarAndPullsTheValueDown) {
  RatingControl rating;
  rating.SetValue(5);
  rating.SetMaximum(3);
  EXPECT_EQ(rating.Value(), 3);
  // The refused maximum leaves the old one in place, and a position left of the first star still
  // gives star 1, never 0.
  EXPECT_THROW(rating.SetMaximum(0), base::ArgumentOutOfRangeException);
  EXPECT_EQ(rating.Maximum(), 3);
  EXPECT_EQ(rating.StarFromX(-50), 1);
}

}  // namespace
}  // namespace tirsane
