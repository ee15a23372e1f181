/*
 * Tests whether a driver may take a trip, which board rows a chip and search text let through, and
 * the texts shown on the board. Refusal joins a board row with a driver's duty row and returns the
 * first obstacle, or no value when there is none. It draws on two trip lists: the driver's Trips
 * for the daily limit and the duty's Today for the minutes left. The builders below give a pair
 * with nothing in the way, and each case spoils a fresh copy of it.
 */
#include "modules/haulvane/contracts/dispatch/DispatchRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "modules/haulvane/contracts/NullArgument.h"

namespace modules::haulvane {
namespace {

using base::DateOnly;
using base::TimeOnly;
using DispatchTrips = std::vector<std::optional<Trip>>;

// Serves both as the day passed to Refusal and as the default trip date, so the expiry dates in
// the cases are read against 4 Feb 2025.
const DateOnly kToday(2025, 2, 4);

// Leaving the date out means today, while passing std::nullopt makes an undated trip; the capacity
// case needs that difference.
Trip Planned(const char* ref, std::optional<TimeOnly> start, std::optional<TimeOnly> end,
             TripStatus status = TripStatus::Pending, std::optional<DateOnly> date = kToday) {
  return Trip{.Ref = ref, .Date = date, .Start = start, .End = end, .Status = status};
}

// The picked row: trip T-1 of an order, 08:00 to 10:30 today (150 minutes).
BoardRow DispatchRow() {
  // The container status is left at its default, which is not a hold, and the trip's Seq is unset,
  // so TripOf later starts from "Trip 0 of 3".
  return BoardRow{.Order = Order{.Ref = "O-1"},
                  .Current = TripRow{.Trip = Planned("T-1", TimeOnly(8, 0), TimeOnly(10, 30))},
                  .TripCount = 3};
}

// A payroll driver with every endorsement, no limit and an empty run sheet.
DutyRow Duty() {
  return DutyRow{
      .Driver = DriverRow{.Driver = HaulvaneDriver{.OrganizationId = "D-1",
                                                   .Endorsements = "Hazmat \xC2\xB7 Reefer, TWIC"}},
      .Today = base::wire::MakeList(DispatchTrips{})};
}

HaulvaneDriver& DriverOf(DutyRow& duty) {
  // Dereferences two optionals without a test, so it may be called only while the duty still has
  // its driver row and driver. Cases that clear the driver do not use it.
  return *duty.Driver->Driver;
}

TEST(DispatchRules, RefusalsInTheirOrder) {
  const std::string held = "That container is on a customs hold \xE2\x80\x94 no driver may take the trip.";
  const std::string reefer = "No reefer endorsement; this move carries a genset.";
  struct Case {
    const char* name;
    // Edits the row and the duty in place before Refusal sees them.
    std::function<void(BoardRow&, DutyRow&)> change;
    std::optional<std::string> refusal;
  };
  const Case cases[] = {
      {"nothing in the way", [](BoardRow&, DutyRow&) {}, std::nullopt},
      {"held, whatever the driver",
       [](BoardRow& row, DutyRow& duty) {
         // The insurance has lapsed here as well, so the case shows the hold being reported first.
         row.Status = ContainerStatus::Held;
         row.Reefer = true;
         DriverOf(duty).Subcontracted = true;
         DriverOf(duty).InsuranceExpiry = DateOnly(2020, 1, 1);
       },
       held},
      {"reefer without the endorsement",
       [](BoardRow& row, DutyRow& duty) {
         row.Reefer = true;
         // A space does not separate endorsements, so "Hazmat reefer" is one unknown entry, not
         // two.
         DriverOf(duty).Endorsements = "Hazmat reefer";
       },
       reefer},
      {"reefer with it", [](BoardRow& row, DutyRow&) { row.Reefer = true; }, std::nullopt},
      {"insured to the trip's day",
       [](BoardRow&, DutyRow& duty) {
         DriverOf(duty).Subcontracted = true;
         // The expiry day itself is still insured: expiring on the 4th covers a trip on the 4th.
         DriverOf(duty).InsuranceExpiry = kToday;
       },
       std::nullopt},
      {"insurance lapsed the day before",
       [](BoardRow&, DutyRow& duty) {
         DriverOf(duty).Subcontracted = true;
         DriverOf(duty).InsuranceExpiry = DateOnly(2025, 2, 3);
       },
       "Insurance expired 3 Feb 2025. A subcontractor cannot be dispatched uninsured."},
      {"insurance lapsed before a dated trip tomorrow",
       [](BoardRow& row, DutyRow& duty) {
         // Insurance is measured against the trip's own date, not today. Cover that ends on the
         // 4th is good today but not for a trip on the 5th.
         row.Current->Trip->Date = kToday.AddDays(1);
         DriverOf(duty).Subcontracted = true;
         DriverOf(duty).InsuranceExpiry = kToday;
       },
       "Insurance expired 4 Feb 2025. A subcontractor cannot be dispatched uninsured."},
      {"payroll past expiry",
       [](BoardRow&, DutyRow& duty) { DriverOf(duty).InsuranceExpiry = DateOnly(2020, 1, 1); }, std::nullopt},
      {"at capacity with three others pending that day",
       [](BoardRow&, DutyRow& duty) {
         DriverOf(duty).TripsPerDay = 3;
         // T-2, T-3 and T-4 make three and reach the limit of 3. T-1 is the trip being dispatched,
         // T-5 is completed, T-6 is tomorrow's and the null is skipped. T-3 has no date and still
         // counts.
         duty.Driver->Trips = base::wire::MakeList(DispatchTrips{
             Planned("T-1", std::nullopt, std::nullopt), Planned("T-2", std::nullopt, std::nullopt),
             Planned("T-3", std::nullopt, std::nullopt, TripStatus::Pending, std::nullopt),
             Planned("T-4", std::nullopt, std::nullopt), std::nullopt,
             Planned("T-5", std::nullopt, std::nullopt, TripStatus::Completed),
             Planned("T-6", std::nullopt, std::nullopt, TripStatus::Pending, kToday.AddDays(1))});
       },
       "At capacity \xE2\x80\x94 3 open trips on the run sheet."},
      {"under capacity",
       [](BoardRow&, DutyRow& duty) {
         DriverOf(duty).TripsPerDay = 3;
         // T-1 does not count against itself, which leaves two trips under a limit of three.
         duty.Driver->Trips = base::wire::MakeList(DispatchTrips{Planned("T-1", std::nullopt, std::nullopt),
                                                                 Planned("T-2", std::nullopt, std::nullopt),
                                                                 Planned("T-3", std::nullopt, std::nullopt)});
       },
       std::nullopt},
      {"no limit",
       [](BoardRow&, DutyRow& duty) {
         // Nine trips pass because TripsPerDay was never set; no value means no limit, not zero.
         duty.Driver->Trips =
             base::wire::MakeList(DispatchTrips(9, Planned("T-9", std::nullopt, std::nullopt)));
       },
       std::nullopt},
      {"120 minutes left for 150 planned",
       [](BoardRow&, DutyRow& duty) {
         // Midnight to 09:00 is 540 minutes. The 120 left in the message puts the daily allowance
         // at 660, and 120 is less than the 150 planned.
         duty.Today = base::wire::MakeList(DispatchTrips{Planned("T-7", TimeOnly(0, 0), TimeOnly(9, 0))});
       },
       "2h 00m left; this trip plans 2h 30m."},
      {"150 minutes left, the trip itself not counted",
       [](BoardRow&, DutyRow& duty) {
         // T-7 uses 510 of 660 minutes and leaves exactly 150, which is enough. If T-1 were
         // counted too, nothing would be left and the trip would be refused.
         duty.Today = base::wire::MakeList(DispatchTrips{Planned("T-7", TimeOnly(0, 0), TimeOnly(8, 30)),
                                                         Planned("T-1", TimeOnly(8, 0), TimeOnly(10, 30)),
                                                         std::nullopt});
       },
       std::nullopt},
      {"no end",
       [](BoardRow& row, DutyRow& duty) {
         // T-7 uses up all 660 minutes, yet a trip without an end has no planned length to
         // compare, so the hours check lets it through.
         row.Current->Trip->End = std::nullopt;
         duty.Today = base::wire::MakeList(DispatchTrips{Planned("T-7", TimeOnly(0, 0), TimeOnly(11, 0))});
       },
       std::nullopt},
      {"end before start",
       [](BoardRow& row, DutyRow& duty) {
         // Starting at 11:00 and ending at 10:30 gives no usable length either, so the hours check
         // is passed over again with nothing left.
         row.Current->Trip->Start = TimeOnly(11, 0);
         duty.Today = base::wire::MakeList(DispatchTrips{Planned("T-7", TimeOnly(0, 0), TimeOnly(11, 0))});
       },
       std::nullopt},
      {"no trip: the hold still refuses",
       [](BoardRow& row, DutyRow&) {
         // The hold sits on the row, not on the trip, so it refuses even with no trip to dispatch.
         row.Current->Trip = std::nullopt;
         row.Status = ContainerStatus::Held;
       },
       held},
      {"no trip row: the reefer check still refuses",
       [](BoardRow& row, DutyRow& duty) {
         // With no driver there is no endorsement to find, so a reefer row is refused instead of
         // the check being skipped.
         row.Current = std::nullopt;
         row.Reefer = true;
         duty.Driver = std::nullopt;
       },
       reefer},
      {"no trip, no driver, nothing else looked at",
       [](BoardRow& row, DutyRow& duty) {
         row.Current = std::nullopt;
         duty.Driver = std::nullopt;
       },
       std::nullopt},
  };
  for (const Case& c : cases) {
    // Both are rebuilt on every pass, so one case's edits cannot reach the next.
    BoardRow row = DispatchRow();
    DutyRow duty = Duty();
    c.change(row, duty);
    EXPECT_EQ(DispatchRules::Refusal(&row, &duty, kToday), c.refusal) << c.name;
  }
  const BoardRow row = DispatchRow();
  const DutyRow duty = Duty();
  EXPECT_EQ(test::NullArgumentName([&] { DispatchRules::Refusal(nullptr, &duty, kToday); }), "row");
  EXPECT_EQ(test::NullArgumentName([&] { DispatchRules::Refusal(&row, nullptr, kToday); }), "duty");
}

TEST(DispatchRules, HasReeferLooksForTheWholeWord) {
  // Entries are parted by commas or middle dots, stripped of white space including tabs and
  // no-break spaces, and compared without regard to case. The empty entry between two commas is
  // harmless.
  for (const char* yes :
       {"Hazmat \xC2\xB7 reefer", "TWIC,REEFER", " Reefer ", "Reefer", "a,,\tReefer\xC2\xA0"})
    EXPECT_TRUE(DispatchRules::HasReefer(yes)) << yes;
  // The last text is split at the middle dot into "Re" and "efer", and neither is the word. Its
  // literal is in two pieces because the e after \xB7 would otherwise be read as a hex digit.
  for (const char* no : {"Reefers", "Hazmat", "Hazmat reefer", "", ",",
                         "Re\xC2\xB7"
                         "efer"})
    EXPECT_FALSE(DispatchRules::HasReefer(no)) << no;
}

TEST(DispatchRules, MatchesTheChipThenTheSearch) {
  const auto row = [](std::optional<TripType> type, const char* driverId, TripStatus status) {
    // Without a type the row loses its trip but keeps its trip row, so the route can still be
    // searched. A driver id, even a blank one, also brings the name Ana Diaz.
    BoardRow built = DispatchRow();
    built.Customer = "Acme Foods";
    built.DriverName = driverId ? std::optional<std::string>("Ana Diaz") : std::nullopt;
    built.Numbers = base::wire::MakeList<base::wire::NullableText>({std::nullopt, "MSKU1234567"});
    built.Current->From = "North Gate";
    built.Current->To = "Dock 4";
    if (type) {
      built.Current->Trip->Type = *type;
      built.Current->Trip->DriverId = driverId ? std::optional<std::string>(driverId) : std::nullopt;
      built.Current->Trip->Status = status;
    } else {
      built.Current->Trip = std::nullopt;
    }
    return built;
  };
  // The position in this list is what the expectations below spell out: row 1 has a blank driver
  // id, row 3 is completed, row 4 has no trip and row 5 has no trip row.
  const std::vector<BoardRow> rows = {
      row(TripType::PullFromTerminal, nullptr, TripStatus::Pending),
      row(TripType::DeliverToConsignee, " ", TripStatus::Pending),
      row(TripType::EmptyReturn, "D-1", TripStatus::Pending),
      row(TripType::RailHaulvane, nullptr, TripStatus::Completed),
      row(std::nullopt, nullptr, TripStatus::Pending),
      BoardRow{.Order = Order{.Ref = "O-1"}, .Customer = "Acme Foods"},
  };
  // Returns the positions of the matching rows as one string, so "01" means rows 0 and 1. This
  // reads clearly as long as there are at most ten rows.
  const auto passing = [&rows](BoardChip chip, std::string_view text) {
    std::string which;
    for (std::size_t i = 0; i < rows.size(); ++i)
      if (DispatchRules::Matches(&rows[i], chip, text)) which += std::to_string(i);
    return which;
  };
  EXPECT_EQ(passing(BoardChip::All, ""), "012345");
  // A chip value with no rule of its own lets everything through, and a search of blanks counts as
  // no search.
  EXPECT_EQ(passing(static_cast<BoardChip>(9), "  "), "012345");
  // A blank driver id counts as no driver, so row 1 is in. Row 3 has no driver either but is
  // completed, and rows 4 and 5 have no trip to assign.
  EXPECT_EQ(passing(BoardChip::NoDriver, ""), "01");
  EXPECT_EQ(passing(BoardChip::PullFromTerminal, ""), "0");
  EXPECT_EQ(passing(BoardChip::DeliverToConsignee, ""), "1");
  EXPECT_EQ(passing(BoardChip::EmptyReturn, ""), "2");
  EXPECT_EQ(passing(BoardChip::RailHaulvane, ""), "3");
  // Each searched field, in any letter case; a row without a trip row is searched without a route.
  EXPECT_EQ(passing(BoardChip::All, " msku1234567 "), "01234");
  EXPECT_EQ(passing(BoardChip::All, "o-1"), "012345");
  EXPECT_EQ(passing(BoardChip::All, "ACME"), "012345");
  EXPECT_EQ(passing(BoardChip::All, "ana diaz"), "12");
  // The route is searched as one text, "North Gate → Dock 4", so a phrase may run across the
  // arrow.
  EXPECT_EQ(passing(BoardChip::All, "gate \xE2\x86\x92 dock"), "01234");
  // Chip and search both have to hold: "dock 4" is found in rows 0 to 4, and the chip narrows that
  // to 0 and 1.
  EXPECT_EQ(passing(BoardChip::NoDriver, "dock 4"), "01");
  EXPECT_EQ(passing(BoardChip::All, "nowhere"), "");
  EXPECT_EQ(test::NullArgumentName([] { DispatchRules::Matches(nullptr, BoardChip::All, ""); }), "row");
}

TEST(DispatchRules, BoardAndDutyTexts) {
  BoardRow row = DispatchRow();
  EXPECT_EQ(row.TripOf(), "Trip 0 of 3");
  row.Current->Trip->Seq = 2;
  EXPECT_EQ(row.TripOf(), "Trip 2 of 3");
  EXPECT_EQ(row.DriverLine(), "no driver");
  EXPECT_FALSE(row.Held());
  // An empty name is still a name and is shown as it is; "no driver" stands for an absent one.
  row.DriverName = "";
  EXPECT_EQ(row.DriverLine(), "");
  row.DriverName = "Ana Diaz";
  EXPECT_EQ(row.DriverLine(), "Ana Diaz");
  row.Status = ContainerStatus::Held;
  // The hold takes the place of the name, although Ana Diaz is still set.
  EXPECT_EQ(row.DriverLine(), "held \xE2\x80\x94 cannot dispatch");
  row.Current->Trip = std::nullopt;
  // The trip count is still 3, but without a trip there is no position to state, so the text is
  // absent, not "Trip 0 of 3".
  EXPECT_EQ(row.TripOf(), std::nullopt);
  EXPECT_EQ(row.Trip(), std::nullopt);
  EXPECT_EQ(DispatchRules::CapacityRefusal(1), "At capacity \xE2\x80\x94 1 open trips on the run sheet.");
  // 605 minutes are 10 hours and 5 minutes: minutes are padded to two digits and hours are not.
  EXPECT_EQ(DispatchRules::HoursRefusal(0, 605), "0h 00m left; this trip plans 10h 05m.");
  EXPECT_EQ(DispatchRules::InsuranceRefusal(DateOnly(2025, 12, 31)),
            "Insurance expired 31 Dec 2025. A subcontractor cannot be dispatched uninsured.");

  DutyRow duty = Duty();
  EXPECT_EQ(duty.Id(), "D-1");
  EXPECT_FALSE(duty.AtCapacity());
  DriverOf(duty).TripsPerDay = 3;
  // AtCapacity reads the OpenToday count held on the duty, whereas Refusal counts the driver's
  // trips itself. Two of three is under the limit, and three reaches it.
  duty.OpenToday = 2;
  EXPECT_FALSE(duty.AtCapacity());
  duty.OpenToday = 3;
  EXPECT_TRUE(duty.AtCapacity());
  EXPECT_TRUE(duty.Reefer());
  DriverOf(duty).Endorsements = std::nullopt;
  EXPECT_FALSE(duty.Reefer());
  // From here the duty is taken apart from the inside out, and each member has to answer without a
  // driver. DriverOf must not be called after this point.
  duty.Driver->Driver = std::nullopt;
  EXPECT_EQ(duty.Id(), std::nullopt);
  EXPECT_FALSE(duty.AtCapacity());
  duty.Driver = std::nullopt;
  EXPECT_FALSE(duty.Reefer());
}

}  // namespace
}  // namespace modules::haulvane
