/*
 * Drives the date and time pickers, partly through direct calls and partly through a 400 × 400
 * scene harness that sends real clicks. The fitting tests measure text with the same font they
 * hand to the picker, so their expected strings do not depend on one typeface. The scene tests
 * repeat one path: add a picker, run a frame, click it, then take the popup element from the scene
 * and work with its calendar or lists. Handlers subscribed to the change events record what a
 * choice raises. Popup pointers come fresh from the scene after an opening click, because choosing
 * a value can close the popup.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "InputTestSupport.h"
#include "base/Exceptions.h"
#include "tirsane/controls/DatePicker.h"
#include "tirsane/controls/ListBox.h"
#include "tirsane/controls/ListBoxTestApi.h"
#include "tirsane/controls/TimePicker.h"
#include "tirsane/text/GlyphFallback.h"
#include "tirsane/theme/Theme.h"

namespace tirsane {
namespace {

using namespace std::chrono;
using gfx::Rect;
using inputtest::SceneHarness;

gfx::Font FieldFont() {
  return Theme::Current()->Typography.Font(14);
}

// Goes through the glyph fallback measurement, not the bare font, so characters such as the
// ellipsis count at the width of the face that supplies them.
float Width(const std::string& text) {
  return GlyphFallback::Measure(text, FieldFont());
}

TEST(DatePickerTest, ATooWideDateFallsBackToShorterFormsBeforeAnEllipsis) {
  DatePicker picker;
  picker.SetSelectedDate(2026y / December / 16);
  const std::string full = "Wed, Dec 16, 2026";
  struct Case {
    // Each later width is one unit less than the previous form needs, which forces exactly one
    // step down: full date, then no weekday, then no year, then a cut "16 Dec", and at width 1
    // nothing.
    float width;
    std::string text;
  };
  for (const Case& c :
       {Case{Width(full), full}, Case{Width(full) - 1, "16 Dec 2026"},
        Case{Width("16 Dec 2026") - 1, "16 Dec"}, Case{Width("16 Dec") - 1, "16 D…"}, Case{1, ""}}) {
    const std::string fitted = picker.Fit(FieldFont(), c.width);
    if (c.text == "16 D…") {
      // Whatever prefix fits, it is the last fallback shortened.
      EXPECT_TRUE(fitted.starts_with("16") && fitted.ends_with("…")) << fitted;
      EXPECT_LE(Width(fitted), c.width);
    } else {
      EXPECT_EQ(fitted, c.text) << c.width;
    }
  }
  // With no date the placeholder goes through the same fitting; 500 is wide enough to leave it
  // uncut.
  picker.SetSelectedDate(std::nullopt);
  EXPECT_EQ(picker.Fit(FieldFont(), 500), "Pick a date...");
  // Year 0 lies outside the accepted range although std::chrono can represent it.
  EXPECT_THROW(picker.SetSelectedDate(0y / January / 1), base::ArgumentOutOfRangeException);
}

TEST(DatePickerTest, EllipsisDropsTrailingBlanksAndKeepsSurrogatePairsWhole) {
  const gfx::Font font = FieldFont();
  // An empty text stays empty even at width 0, so no lone ellipsis appears.
  EXPECT_EQ(DatePicker::Ellipsise("", 0, font), "");
  EXPECT_EQ(DatePicker::Ellipsise("ab", 500, font), "ab");
  // The width has room for "ab", the blank and the ellipsis, yet the blank is dropped and the
  // result is "ab…", not "ab …".
  EXPECT_EQ(DatePicker::Ellipsise("ab cd", Width("ab …") + 0.5f, font), "ab…");
  const std::string emoji = "a😀b";
  // There is room for "a" and the emoji but not for an ellipsis after them. The cut must take the
  // whole four-byte emoji; stopping inside it would leave invalid UTF-8.
  std::string cut = DatePicker::Ellipsise(emoji, Width("a😀") + 1, font);
  EXPECT_EQ(cut, "a…");
}

// The harness is declared before the picker because members initialise in declaration order and
// the picker is created through it. The constructor then runs one frame, so a test can click
// straight away.
struct PickerScene {
  SceneHarness h{400, 400};
  std::shared_ptr<DatePicker> picker = h.Add<DatePicker>(Rect::FromXYWH(20, 20, 200, 28));
  PickerScene() { h.Frame(); }
};

TEST(DatePickerTest, OneClickOneCalendarUntilItCloses) {
  PickerScene s;
  s.h.Click(30, 30);
  ASSERT_EQ(s.h.Scene().Popups().size(), 1u);
  EXPECT_TRUE(s.picker->IsOpen());
  s.picker->OnClick();  // already open
  EXPECT_EQ(s.h.Scene().Popups().size(), 1u);
  s.h.Click(390, 390);  // outside: light dismissal
  EXPECT_TRUE(s.h.Scene().Popups().empty());
  EXPECT_FALSE(s.picker->IsOpen());
  // A second opening shows that the outside click reset the picker's state and did not just remove
  // the popup.
  s.h.Click(30, 30);
  EXPECT_EQ(s.h.Scene().Popups().size(), 1u);

  DatePicker detached;  // never rendered by a scene
  detached.OnClick();
  EXPECT_FALSE(detached.IsOpen());
}

TEST(DatePickerTest, PickingADayStoresReportsAndCloses) {
  PickerScene s;
  s.picker->SetSelectedDate(2026y / February / 3);
  std::vector<year_month_day> raised;
  // Subscribed after the initial date is set, so the list holds just what the click raises.
  s.picker->SelectedDateChanged.Subscribe([&](year_month_day d) { raised.push_back(d); });
  s.h.Click(30, 30);
  s.h.Frame();
  // A plain pointer that owns nothing. It and the calendar reference below are read before the day
  // click, which takes the popup out of the scene.
  auto* popup = dynamic_cast<DatePicker::CalendarPopup*>(s.h.Scene().Popups().at(0).Element.get());
  ASSERT_NE(popup, nullptr);
  // Below the picker: popup 20..284 × 52..316, calendar at (28, 56), 248 × 252.
  EXPECT_EQ(popup->Bounds(), Rect::FromXYWH(20, 52, 264, 264));
  Calendar& calendar = popup->Calendar();
  EXPECT_EQ(calendar.Bounds(), Rect::FromXYWH(28, 56, 248, 252));
  EXPECT_EQ(calendar.DisplayMonth(), 2026y / February / 1);
  EXPECT_EQ(calendar.SelectedDate(), 2026y / February / 3);

  const float column = 248.0f / 7;
  // The calendar keeps 58 above its six rows, so a row is 194 / 6, about 32.3 high. The click
  // below falls in column 4 of row 1; 1 February 2026 is a Sunday, so that row starts at the 8th
  // and column 4 is the 12th.
  const float row = (252.0f - 58) / 6;
  s.h.Click(28 + column * 4.5f, 56 + 58 + row * 1.5f);  // Thursday of the second week
  EXPECT_EQ(raised, (std::vector<year_month_day>{2026y / February / 12}));
  EXPECT_EQ(s.picker->SelectedDate(), 2026y / February / 12);
  EXPECT_TRUE(s.h.Scene().Popups().empty());
  EXPECT_FALSE(s.picker->IsOpen());
}

TEST(DatePickerTest, NearTheBottomThePopupOpensAbove) {
  SceneHarness h(400, 400);
  auto picker = h.Add<DatePicker>(Rect::FromXYWH(20, 300, 200, 28));
  h.Frame();
  h.Click(30, 310);
  h.Frame();
  // Below the picker the popup would span 332 to 596 in a scene 400 high. Above, it ends 4 over
  // the picker's top: 300 - 4 - 264 = 32.
  EXPECT_EQ(h.Scene().Popups().at(0).Element->Bounds(), Rect::FromXYWH(20, 32, 264, 264));
}

// Builds the popup without a scene. The items are returned by value, since the popup and its list
// end with this function.
std::vector<std::string> MinutesFor(int increment) {
  auto picker = std::make_shared<TimePicker>();
  picker->SetMinuteIncrement(increment);
  TimePicker::TimePopup popup(picker);
  return popup.Minutes().Items();
}

TEST(TimePickerTest, MinutesListFollowsTheIncrement) {
  // Zero and negative increments act as a step of one minute, giving 60 rows.
  EXPECT_EQ(MinutesFor(0).size(), 60u);
  EXPECT_EQ(MinutesFor(-3).size(), 60u);
  EXPECT_EQ(MinutesFor(15), (std::vector<std::string>{"00", "15", "30", "45"}));
  // The rows stop before 60: 8 × 7 = 56 is the last, as 63 would run past the hour.
  EXPECT_EQ(MinutesFor(7).back(), "56");
  EXPECT_EQ(MinutesFor(5).size(), 12u);
}

TEST(TimePickerTest, ATimeOffTheStepOpensWithOnlyItsHour) {
  auto picker = std::make_shared<TimePicker>();
  picker->SetMinuteIncrement(15);
  picker->SetSelectedTime(hours{10} + minutes{20});
  TimePicker::TimePopup popup(picker);
  EXPECT_EQ(popup.Hours().SelectedIndex(), 10);
  // With a step of 15 the list has no row for 20. It stays unselected instead of rounding to "15"
  // or "30".
  EXPECT_EQ(popup.Minutes().SelectedIndex(), -1);

  picker->SetSelectedTime(hours{7} + minutes{45});
  TimePicker::TimePopup onStep(picker);
  EXPECT_EQ(onStep.Minutes().SelectedItem(), "45");
  // Valid times start at 00:00 and stay below 24:00; both neighbours outside that range throw.
  EXPECT_THROW(picker->SetSelectedTime(hours{24}), base::ArgumentOutOfRangeException);
  EXPECT_THROW(picker->SetSelectedTime(minutes{-1}), base::ArgumentOutOfRangeException);
  EXPECT_EQ(TimePicker::FormatTime(hours{9} + minutes{5}), "09:05");
}

TEST(TimePickerTest, AnHourAloneChangesNothingAndTheMinuteSetsAndCloses) {
  SceneHarness h(400, 400);
  auto picker = h.Add<TimePicker>(Rect::FromXYWH(20, 20, 140, 28));
  std::vector<TimePicker::Time> raised;
  picker->SelectedTimeChanged.Subscribe([&](TimePicker::Time t) { raised.push_back(t); });
  h.Frame();
  h.Click(30, 30);
  h.Frame();
  auto* popup = dynamic_cast<TimePicker::TimePopup*>(h.Scene().Popups().at(0).Element.get());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Bounds(), Rect::FromXYWH(20, 52, 160, 220));
  EXPECT_EQ(popup->Hours().Bounds(), Rect::FromXYWH(28, 60, 68, 204));
  // Two lists 68 wide with 8 around and between them: 8 + 68 + 8 + 68 + 8 = 160.
  EXPECT_EQ(popup->Minutes().Bounds(), Rect::FromXYWH(104, 60, 68, 204));

  popup->Hours().SetSelectedIndex(14);
  EXPECT_TRUE(raised.empty());
  // No time was set before, so an hour without a minute is not yet a time: nothing is stored or
  // raised and the popup waits.
  EXPECT_FALSE(picker->SelectedTime());
  EXPECT_EQ(h.Scene().Popups().size(), 1u);

  // The default step is five minutes, so index 6 is minute 30.
  popup->Minutes().SetSelectedIndex(6);  // "30"
  EXPECT_EQ(raised, (std::vector<TimePicker::Time>{hours{14} + minutes{30}}));
  EXPECT_EQ(picker->SelectedTime(), hours{14} + minutes{30});
  EXPECT_TRUE(h.Scene().Popups().empty());
  EXPECT_FALSE(picker->IsOpen());

  // With both chosen, a later hour applies at once and keeps the popup open.
  h.Click(30, 30);
  h.Frame();
  // Looked up again because the earlier popup has left the scene.
  auto* again = dynamic_cast<TimePicker::TimePopup*>(h.Scene().Popups().at(0).Element.get());
  again->Hours().SetSelectedIndex(9);
  EXPECT_EQ(picker->SelectedTime(), hours{9} + minutes{30});
  EXPECT_EQ(h.Scene().Popups().size(), 1u);
}

TEST(TimePickerTest, TheListsOpenOnTheSelectionWithTheirPaddingInside) {
  SceneHarness h(400, 400);
  auto picker = h.Add<TimePicker>(Rect::FromXYWH(20, 20, 140, 28));
  picker->SetSelectedTime(hours{23} + minutes{55});
  h.Frame();
  h.Click(30, 30);
  h.Frame();
  auto* popup = dynamic_cast<TimePicker::TimePopup*>(h.Scene().Popups().at(0).Element.get());
  ASSERT_NE(popup, nullptr);
  // Rows of 28 under 4 px of padding in lists 204 high: the last hour's row sits above the padding.
  const auto hours = ListBoxTestApi(popup->Hours()).ScrollView();
  // From here on the name hours means the scroll view and hides std::chrono::hours, so the time
  // has to be set earlier. The sum is 680 of content less 204 visible, or 476.
  EXPECT_FLOAT_EQ(hours->ScrollOffset(), 4 + 24 * 28 + 4 - 204);
  EXPECT_FLOAT_EQ(hours->ScrollOffset(), hours->MaxOffset());
  // Five-minute rows: "55" is the twelfth.
  EXPECT_FLOAT_EQ(ListBoxTestApi(popup->Minutes()).ScrollView()->ScrollOffset(), 4 + 12 * 28 + 4 - 204);
}

}  // namespace
}  // namespace tirsane
