/*
 * Runs tables of key sequences against a date picker and a time picker, each case in a fresh scene
 * built by PickerRow. After the keys it compares whether the popup is open, where the walk stands,
 * what the picker has selected, which changes were raised and who holds the focus. The focus stays
 * on the picker while its popup is open, and the walked position lives in the popup until Enter
 * hands it to the picker. A last test mixes the keys with a mouse click.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "ControlHarness.h"
#include "ListBoxTestApi.h"
#include "base/LocalToday.h"
#include "tirsane/controls/Button.h"
#include "tirsane/controls/Calendar.h"
#include "tirsane/controls/DatePicker.h"
#include "tirsane/controls/ListBox.h"
#include "tirsane/controls/TimePicker.h"
#include "tirsane/gfx/Rect.h"
#include "tirsane/scene/Key.h"
#include "tirsane/scene/KeyEvent.h"
#include "tirsane/scene/UiElement.h"
#include "tirsane/scene/UiScene.h"
#include "tirsane/theme/Theme.h"

// The date and time pickers by keyboard alone, as the drop-down list is: a Tab stop with the focus
// ring, opened by Enter, Space or Alt+Down, walked by the arrows, chosen from by Enter, and closed
// unchanged by Escape (focus stays) or Tab (focus goes on). Every key goes through the scene's entry.
namespace tirsane {
namespace {

using gfx::Rect;
using std::chrono::day;
using std::chrono::month;
using std::chrono::year;
using testing::ControlHarness;
using Date = std::chrono::year_month_day;

constexpr KeyModifiers kNoKeys = KeyModifiers::None;

// Does not check the date: year_month_day would hold a 30 February just as well, so callers must
// pass real days.
Date Ymd(int y, unsigned m, unsigned d) {
  return Date{year{y}, month{m}, day{d}};
}

// Looks for the focus ring at one pixel, 2 left of the control's edge at half its height. It reads
// what was last drawn, so a frame must follow the change of focus.
bool PickerRinged(const ControlHarness& h, const Rect& r) {
  const gfx::Color pixel = h.Pixel(r.Left - 2, r.MidY());
  const gfx::Color accent = Theme::Current()->Colors.Accent;
  // The differences of the three channels are added up, leaving room for blended edges: 15 off in
  // each gives 45 and passes, 20 in each gives 60 and fails.
  return std::abs(pixel.Red() - accent.Red()) + std::abs(pixel.Green() - accent.Green()) +
             std::abs(pixel.Blue() - accent.Blue()) <
         60;
}

// A picker between two buttons, reached by two Tabs.
template <class Picker>
struct PickerRow {
  // Must stay the first member: the initialisers below call h.Add, and members are initialised in
  // the order of their declaration. The order of the Add calls also matters, since the tests
  // expect Tab to go from the first button to the picker and on to the last.
  ControlHarness h{400, 500};
  std::shared_ptr<Button> before = h.Add<Button>(Rect::FromXYWH(20, 20, 100, 30));
  std::shared_ptr<Picker> picker = h.Add<Picker>(Rect::FromXYWH(20, 70, 200, 30));
  std::shared_ptr<Button> after = h.Add<Button>(Rect::FromXYWH(20, 440, 100, 30));

  template <class Popup>
  Popup* OpenPopup() const {
    // Looks at the topmost popup only and gives null when none is open or it is of another type.
    // The scene owns the popup, so the pointer is good only while it stays open.
    return h.scene.Popups().empty() ? nullptr : dynamic_cast<Popup*>(h.scene.Popups().back().Element.get());
  }
  // The first Tab focuses the button before, the second the picker. The closing frame draws the
  // focus ring that PickerRinged looks for.
  void TabToPicker() {
    h.Frame();
    h.Key(Key::Tab);
    h.Key(Key::Tab);
    h.Frame();
  }
  // Runs a frame after each key, so a popup opened by one key has been through a frame before the
  // next key arrives.
  void Press(const std::vector<KeyEvent>& keys) {
    for (const KeyEvent& key : keys) {
      h.Key(key.Key, key.Modifiers);
      h.Frame();
    }
  }
};

TEST(PickerKeyboard, ADatePickerIsOpenedWalkedAndChosenFromByKeys) {
  struct Case {
    const char* name;
    std::optional<Date> start;
    std::vector<KeyEvent> keys;
    bool open;
    // Rows that end closed leave this empty, as it is not compared then.
    Date highlighted;  // and its month shown, while open
    std::optional<Date> selected;
    std::vector<Date> changes;
    // False means that the focus has moved on to the button after the picker.
    bool focusKept;
  };
  // From the 31st a single day step crosses into February, and a month step has to shorten the day
  // to 28, as 2026 is no leap year.
  const Date jan31 = Ymd(2026, 1, 31);
  const Date today = base::LocalToday();
  // In most rows the first Enter only opens the popup, and a second one chooses. Left and Up go
  // from Jan 31 to 30 and then 23; Down goes 7 days on to Feb 7. PageUp keeps the 31, since
  // December has one too. The row for the year 9999 pins the upper end: both steps leave the date
  // where it is.
  const Case cases[] = {
      {"Enter opens on the date", jan31, {{Key::Enter, kNoKeys}}, true, jan31, jan31, {}, true},
      {"Space opens", jan31, {{Key::Space, kNoKeys}}, true, jan31, jan31, {}, true},
      {"Alt+Down opens", jan31, {{Key::Down, KeyModifiers::Alt}}, true, jan31, jan31, {}, true},
      {"Down alone opens nothing", jan31, {{Key::Down, kNoKeys}}, false, {}, jan31, {}, true},
      {"Jan 31 and a day is Feb 1, its month shown",
       jan31,
       {{Key::Enter, kNoKeys}, {Key::Right, kNoKeys}},
       true,
       Ymd(2026, 2, 1),
       jan31,
       {},
       true},
      {"Left a day, Up a week",
       jan31,
       {{Key::Enter, kNoKeys}, {Key::Left, kNoKeys}, {Key::Up, kNoKeys}},
       true,
       Ymd(2026, 1, 23),
       jan31,
       {},
       true},
      {"Down a week",
       jan31,
       {{Key::Enter, kNoKeys}, {Key::Down, kNoKeys}},
       true,
       Ymd(2026, 2, 7),
       jan31,
       {},
       true},
      {"Jan 31 and a month is the last of February",
       jan31,
       {{Key::Enter, kNoKeys}, {Key::PageDown, kNoKeys}},
       true,
       Ymd(2026, 2, 28),
       jan31,
       {},
       true},
      {"A month back from January is December of the year before",
       jan31,
       {{Key::Enter, kNoKeys}, {Key::PageUp, kNoKeys}},
       true,
       Ymd(2025, 12, 31),
       jan31,
       {},
       true},
      {"December and a month is January of the next year",
       Ymd(2026, 12, 15),
       {{Key::Enter, kNoKeys}, {Key::PageDown, kNoKeys}},
       true,
       Ymd(2027, 1, 15),
       Ymd(2026, 12, 15),
       {},
       true},
      {"The last day of the calendar goes no further",
       Ymd(9999, 12, 31),
       {{Key::Enter, kNoKeys}, {Key::Right, kNoKeys}, {Key::PageDown, kNoKeys}},
       true,
       Ymd(9999, 12, 31),
       Ymd(9999, 12, 31),
       {},
       true},
      {"Right, Enter chooses the new day and closes",
       jan31,
       {{Key::Enter, kNoKeys}, {Key::Right, kNoKeys}, {Key::Enter, kNoKeys}},
       false,
       {},
       Ymd(2026, 2, 1),
       {Ymd(2026, 2, 1)},
       true},
      {"Without a date it opens on today, and Enter chooses it",
       std::nullopt,
       {{Key::Enter, kNoKeys}, {Key::Enter, kNoKeys}},
       false,
       {},
       today,
       {today},
       true},
      {"Escape closes unchanged",
       jan31,
       {{Key::Enter, kNoKeys}, {Key::Right, kNoKeys}, {Key::Escape, kNoKeys}},
       false,
       {},
       jan31,
       {},
       true},
      {"Tab closes unchanged and goes on",
       jan31,
       {{Key::Enter, kNoKeys}, {Key::Right, kNoKeys}, {Key::Tab, kNoKeys}},
       false,
       {},
       jan31,
       {},
       false},
  };
  for (const Case& c : cases) {
    PickerRow<DatePicker> row;
    // Set before the subscription below, so the starting date does not appear among the changes.
    row.picker->SetSelectedDate(c.start);
    std::vector<Date> changes;
    row.picker->SelectedDateChanged.Subscribe([&changes](Date d) { changes.push_back(d); });
    row.TabToPicker();
    // A failed ASSERT ends the whole test, not just this case, because key results mean nothing
    // without the focus on the picker.
    ASSERT_EQ(row.h.scene.Focused(), row.picker.get()) << c.name;
    EXPECT_TRUE(PickerRinged(row.h, row.picker->Bounds())) << c.name;
    row.Press(c.keys);
    auto* popup = row.OpenPopup<DatePicker::CalendarPopup>();
    EXPECT_EQ(row.picker->IsOpen(), c.open) << c.name;
    ASSERT_EQ(popup != nullptr, c.open) << c.name;
    if (popup) {
      EXPECT_EQ(popup->Calendar().HighlightedDate(), c.highlighted) << c.name;
      // The shown month is held as its first day: a highlight on 2026-02-28 expects 2026-02-01.
      EXPECT_EQ(popup->Calendar().DisplayMonth(), c.highlighted.year() / c.highlighted.month() / 1) << c.name;
    }
    EXPECT_EQ(row.picker->SelectedDate(), c.selected) << c.name;
    EXPECT_EQ(changes, c.changes) << c.name;
    // The two branches are pointers to different classes; casting one to the common base lets the
    // other convert to it.
    EXPECT_EQ(row.h.scene.Focused(),
              c.focusKept ? static_cast<UiElement*>(row.picker.get()) : row.after.get())
        << c.name;
  }
}

TEST(PickerKeyboard, ATimePickerIsOpenedWalkedAndChosenFromByKeys) {
  using Minutes = TimePicker::Time;
  struct Case {
    const char* name;
    std::optional<int> start;  // minutes since midnight
    std::vector<KeyEvent> keys;
    bool open;
    // Column 0 is the hours and 1 the minutes. An hour's row equals the hour, while minute rows
    // are five minutes apart, so 30 is row 6. The -1 in rows that end closed is not compared.
    int column, hour, minute;  // walked list and the two lists' rows, while open
    std::optional<int> selected;
    std::vector<int> changes;
    bool focusKept;
  };
  const int nineThirty = 9 * 60 + 30;
  // In the longest row Right goes to the minutes, End to their last row, 55, Left back to the
  // hours and Home to 0, so Enter gives 00:55, or 55 minutes. Its one change shows that moving
  // between the columns applies nothing and that each list keeps its place while the other is
  // walked.
  const Case cases[] = {
      {"Enter opens on the time, hours walked first",
       nineThirty,
       {{Key::Enter, kNoKeys}},
       true,
       0,
       9,
       6,
       nineThirty,
       {},
       true},
      {"Space opens", nineThirty, {{Key::Space, kNoKeys}}, true, 0, 9, 6, nineThirty, {}, true},
      {"Alt+Down opens", nineThirty, {{Key::Down, KeyModifiers::Alt}}, true, 0, 9, 6, nineThirty, {}, true},
      {"Down alone opens nothing",
       nineThirty,
       {{Key::Down, kNoKeys}},
       false,
       -1,
       -1,
       -1,
       nineThirty,
       {},
       true},
      {"Down walks the hours and applies nothing yet",
       nineThirty,
       {{Key::Enter, kNoKeys}, {Key::Down, kNoKeys}},
       true,
       0,
       10,
       6,
       nineThirty,
       {},
       true},
      {"Right goes to the minutes, Down walks them",
       nineThirty,
       {{Key::Enter, kNoKeys}, {Key::Right, kNoKeys}, {Key::Down, kNoKeys}},
       true,
       1,
       9,
       7,
       nineThirty,
       {},
       true},
      {"Up at the first hour stays on it",
       30,
       {{Key::Enter, kNoKeys}, {Key::Up, kNoKeys}},
       true,
       0,
       0,
       6,
       30,
       {},
       true},
      {"Down, Enter chooses 10:30",
       nineThirty,
       {{Key::Enter, kNoKeys}, {Key::Down, kNoKeys}, {Key::Enter, kNoKeys}},
       false,
       -1,
       -1,
       -1,
       10 * 60 + 30,
       {10 * 60 + 30},
       true},
      {"Right, End, Left, Home, Enter chooses 00:55",
       nineThirty,
       {{Key::Enter, kNoKeys},
        {Key::Right, kNoKeys},
        {Key::End, kNoKeys},
        {Key::Left, kNoKeys},
        {Key::Home, kNoKeys},
        {Key::Enter, kNoKeys}},
       false,
       -1,
       -1,
       -1,
       55,
       {55},
       true},
      {"Without a time it opens on 00:00, and Enter chooses it",
       std::nullopt,
       {{Key::Enter, kNoKeys}, {Key::Enter, kNoKeys}},
       false,
       -1,
       -1,
       -1,
       0,
       {0},
       true},
      {"Escape closes unchanged",
       nineThirty,
       {{Key::Enter, kNoKeys}, {Key::Down, kNoKeys}, {Key::Escape, kNoKeys}},
       false,
       -1,
       -1,
       -1,
       nineThirty,
       {},
       true},
      {"Tab closes unchanged and goes on",
       nineThirty,
       {{Key::Enter, kNoKeys}, {Key::Down, kNoKeys}, {Key::Tab, kNoKeys}},
       false,
       -1,
       -1,
       -1,
       nineThirty,
       {},
       false},
  };
  for (const Case& c : cases) {
    PickerRow<TimePicker> row;
    // Without a start the picker is left unset, which differs from 00:00: the selection stays
    // empty until Enter.
    if (c.start) row.picker->SetSelectedTime(Minutes{*c.start});
    std::vector<int> changes;
    row.picker->SelectedTimeChanged.Subscribe(
        [&changes](Minutes t) { changes.push_back(static_cast<int>(t.count())); });
    row.TabToPicker();
    ASSERT_EQ(row.h.scene.Focused(), row.picker.get()) << c.name;
    EXPECT_TRUE(PickerRinged(row.h, row.picker->Bounds())) << c.name;
    row.Press(c.keys);
    auto* popup = row.OpenPopup<TimePicker::TimePopup>();
    EXPECT_EQ(row.picker->IsOpen(), c.open) << c.name;
    ASSERT_EQ(popup != nullptr, c.open) << c.name;
    if (popup) {
      EXPECT_EQ(popup->WalkedColumn(), c.column) << c.name;
      EXPECT_EQ(popup->Hours().SelectedIndex(), c.hour) << c.name;
      EXPECT_EQ(popup->Minutes().SelectedIndex(), c.minute) << c.name;
    }
    // Converted to an optional number to match the table, with an unset time staying empty instead
    // of turning into 0.
    std::optional<int> selected;
    if (row.picker->SelectedTime()) selected = static_cast<int>(row.picker->SelectedTime()->count());
    EXPECT_EQ(selected, c.selected) << c.name;
    EXPECT_EQ(changes, c.changes) << c.name;
    EXPECT_EQ(row.h.scene.Focused(),
              c.focusKept ? static_cast<UiElement*>(row.picker.get()) : row.after.get())
        << c.name;
  }
}

// A click on a minute after the keys walked the hours chooses at once, as it does without the keys.
TEST(PickerKeyboard, AClickAfterTheKeysStillChoosesAtOnce) {
  PickerRow<TimePicker> row;
  // The hour is walked from 9 to 10 but not applied, so the click must combine the walked hour
  // with the clicked minute.
  row.picker->SetSelectedTime(TimePicker::Time{9 * 60 + 30});
  std::vector<int> changes;
  row.picker->SelectedTimeChanged.Subscribe(
      [&changes](TimePicker::Time t) { changes.push_back(static_cast<int>(t.count())); });
  row.TabToPicker();
  row.Press({{Key::Enter, kNoKeys}, {Key::Down, kNoKeys}});
  auto* popup = row.OpenPopup<TimePicker::TimePopup>();
  ASSERT_NE(popup, nullptr);
  // Reaches through the test access into the list's rows. They belong to the open popup, so the
  // reference is used only up to the click that closes it.
  const auto& rows = ListBoxTestApi(popup->Minutes()).ScrollView()->Content()->Children();
  ASSERT_GT(rows.size(), 6u);
  // 09:30 selects row 6; row 5 is 25, in view beside it.
  row.h.Click(testing::Centre(rows[5]->Bounds()));
  row.h.Frame();
  EXPECT_FALSE(row.picker->IsOpen());
  // 10:25, raised once: walking to 10 raised nothing by itself, and the minute of the old 09:30 is
  // replaced.
  EXPECT_EQ(changes, std::vector<int>{10 * 60 + 25});
}

}  // namespace
}  // namespace tirsane
