/*
 * Checks the wording and times of appointments, the board that knows which windows each terminal
 * offers, and the slots looked up by terminal and window. BoardOf builds boards from plain ids and
 * times; WindowsOf then answers for one terminal, and Columns merges the windows of the terminals
 * on the board.
 */
#include "modules/haulvane/contracts/appointments/Appointments.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "modules/haulvane/contracts/appointments/AppointmentBoard.h"
#include "modules/haulvane/contracts/appointments/AppointmentRules.h"

namespace modules::haulvane {
namespace {

using base::TimeOnly;
using Windows = std::vector<TimeOnly>;

TEST(Appointments, WindowsLastTwoHoursAndWrapPastMidnight) {
  // The literal is split because a hex escape takes in every hex digit after it: "\x93" followed
  // directly by "10:00" would swallow the digits 1 and 0.
  EXPECT_EQ(Appointments::WindowLabel(TimeOnly(8, 0)),
            "08:00\xE2\x80\x93"
            "10:00");
  EXPECT_EQ(Appointments::WindowLabel(TimeOnly(23, 0)),
            "23:00\xE2\x80\x93"
            "01:00");
  EXPECT_EQ(AppointmentRules::Missed(Appointment{.Window = TimeOnly(14, 0)}),
            "Missed \xE2\x80\x94 no out-gate by 16:00.");
  EXPECT_EQ(Appointment{.Window = TimeOnly(23, 0)}.End(), TimeOnly(1, 0));
  EXPECT_EQ(Appointment{.Window = TimeOnly(7, 30)}.End(), TimeOnly(9, 30));
}

TEST(Appointments, LabelsAndNotes) {
  EXPECT_EQ(Appointments::Label(AppointmentKind::ImportPickup), "Import pickup");
  // A kind without a label falls back to its number, and Note does the same for an unknown status.
  EXPECT_EQ(Appointments::Label(static_cast<AppointmentKind>(7)), "7");
  EXPECT_EQ(
      (Appointment{.Kind = AppointmentKind::EmptyReturn, .Status = AppointmentStatus::Confirmed}.Note()),
      "Empty return \xC2\xB7 confirmed");
  EXPECT_EQ(Appointment{}.Note(), "Import pickup \xC2\xB7 requested");
  EXPECT_EQ((Appointment{.Status = static_cast<AppointmentStatus>(5)}.Note()), "Import pickup \xC2\xB7 5");
}

AppointmentBoard BoardOf(std::vector<const char*> terminals,
                         std::optional<std::vector<std::pair<std::string, Windows>>> windows) {
  std::vector<std::optional<Terminal>> rows;
  for (const char* id : terminals) rows.push_back(Terminal{.Id = id});
  AppointmentBoard board{.Terminals = base::wire::MakeList(std::move(rows))};
  // Without windows the board's map stays unset, which is a different case from a map that lacks
  // the terminal. Both lead to the defaults.
  if (windows) {
    std::vector<std::pair<std::string, base::wire::List<TimeOnly>>> entries;
    for (auto& [id, starts] : *windows) entries.emplace_back(id, base::wire::MakeList(starts));
    board.TerminalWindows = base::wire::MakeMap(std::move(entries));
  }
  return board;
}

TEST(AppointmentBoard, ATerminalOffersItsOwnWindowsOrTheDefaults) {
  const Windows defaults = {TimeOnly(6, 0), TimeOnly(8, 0), TimeOnly(10, 0), TimeOnly(12, 0),
                            TimeOnly(14, 0)};
  EXPECT_EQ(*Appointments::DefaultWindows(), defaults);
  // Three cases in one board: T1 has its own windows, T2 has no entry and T3 has an entry with no
  // windows. T3 is not among the terminals, so Columns merges only 7 and 9 from T1 with the five
  // defaults of T2, giving seven.
  const AppointmentBoard board =
      BoardOf({"T1", "T2"}, {{{"T1", {TimeOnly(7, 0), TimeOnly(9, 0)}}, {"T3", {}}}});
  EXPECT_EQ(*board.WindowsOf("T2"), defaults);
  EXPECT_EQ(*board.WindowsOf(std::nullopt), defaults);
  EXPECT_EQ(*BoardOf({}, std::nullopt).WindowsOf("T1"), defaults);
  // An empty entry means the terminal offers nothing; it does not bring back the defaults.
  EXPECT_THAT(*board.WindowsOf("T3"), testing::IsEmpty());
  // Columns: every terminal's windows once, in time order.
  EXPECT_EQ(*board.Columns(), (Windows{TimeOnly(6, 0), TimeOnly(7, 0), TimeOnly(8, 0), TimeOnly(9, 0),
                                       TimeOnly(10, 0), TimeOnly(12, 0), TimeOnly(14, 0)}));
  // T2's entry comes first and is out of order, and both terminals offer 10:00. The columns still
  // come out as 8, 10 and 12, sorted and without the repeat.
  const AppointmentBoard shared =
      BoardOf({"T1", "T2"},
              {{{"T2", {TimeOnly(12, 0), TimeOnly(10, 0)}}, {"T1", {TimeOnly(8, 0), TimeOnly(10, 0)}}}});
  EXPECT_EQ(*shared.Columns(), (Windows{TimeOnly(8, 0), TimeOnly(10, 0), TimeOnly(12, 0)}));
  EXPECT_THAT(*AppointmentBoard{}.Columns(), testing::IsEmpty());
  EXPECT_THAT(*BoardOf({"T3"}, {{{"T3", {}}}}).Columns(), testing::IsEmpty());
}

TEST(AppointmentSlots, FindsByTerminalAndWindowAndFoldsRepeatedKeys) {
  // The first and third entries have the same key. The later one wins, so two slots remain and T1
  // at 07:00 finds "C", not "A".
  const AppointmentSlots slots =
      AppointmentSlots::Make({{{std::string("T1"), TimeOnly(7, 0)}, {.Ref = "A"}},
                              {{std::string("T2"), TimeOnly(7, 0)}, {.Ref = "B"}},
                              {{std::string("T1"), TimeOnly(7, 0)}, {.Ref = "C"}}});
  ASSERT_EQ(slots.Size(), 2u);
  EXPECT_EQ(slots.Find("T1", TimeOnly(7, 0))->Ref, "C");
  EXPECT_EQ(slots.Find("T2", TimeOnly(9, 0)), nullptr);
  EXPECT_EQ(AppointmentSlots().Size(), 0u);
  EXPECT_EQ(AppointmentSlots().Find("T1", TimeOnly(7, 0)), nullptr);
  // Compared by identity, as the other maps are.
  EXPECT_EQ(slots, slots);
  EXPECT_NE(slots, AppointmentSlots::Make({}));
}

}  // namespace
}  // namespace modules::haulvane
