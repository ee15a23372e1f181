#include "modules/haulvane/contracts/drivers/DriverRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "modules/haulvane/contracts/NullArgument.h"

namespace modules::haulvane {
namespace {

using base::DateOnly;
using base::TimeOnly;

const DateOnly kDay(2026, 12, 18);

Trip TripAt(DateOnly day, std::optional<TimeOnly> start, std::optional<TimeOnly> end,
            TripStatus status = TripStatus::Pending) {
  return Trip{.Date = day, .Start = start, .End = end, .Status = status};
}

TEST(DriverRules, MinutesLeftCountsTheDaysPlannedTrips) {
  using Trips = std::vector<std::optional<Trip>>;
  EXPECT_EQ(DriverRules::MinutesLeft({}, kDay), 660);
  const Trips planned = {TripAt(kDay, TimeOnly(8, 0), TimeOnly(12, 0)),
                         TripAt(kDay, TimeOnly(13, 0), TimeOnly(18, 30), TripStatus::Completed),
                         TripAt(kDay, TimeOnly(6, 0), std::nullopt),
                         TripAt(kDay, TimeOnly(20, 0), TimeOnly(19, 0)),
                         TripAt(kDay, TimeOnly(5, 0), TimeOnly(5, 0)),
                         TripAt(kDay.AddDays(1), TimeOnly(8, 0), TimeOnly(9, 0)),
                         Trip{.Start = TimeOnly(8, 0), .End = TimeOnly(9, 0)},
                         std::nullopt};
  EXPECT_EQ(DriverRules::MinutesLeft(planned, kDay), 90);
  // Whole minutes, truncated; never below 0.
  EXPECT_EQ(DriverRules::MinutesLeft(Trips{TripAt(kDay, TimeOnly(8, 0), TimeOnly(8, 1, 59))}, kDay), 659);
  EXPECT_EQ(DriverRules::MinutesLeft(Trips{TripAt(kDay, TimeOnly(6, 0), TimeOnly(18, 0))}, kDay), 0);
}

TEST(DriverRules, HoursLeftTexts) {
  EXPECT_EQ(DriverRules::HoursLeft(90), "1h 30m left");
  EXPECT_EQ(DriverRules::HoursLeft(0), "0h 00m left");
  EXPECT_EQ(DriverRules::HoursLeft(605), "10h 05m left");
  DriverRow row{.MinutesLeft = 90, .OffToday = true};
  EXPECT_EQ(DriverRules::HoursLeft(&row), "off today");
  row.OffToday = false;
  EXPECT_EQ(DriverRules::HoursLeft(&row), "1h 30m left");
}

TEST(DriverRules, ADriverOnATripIsNotDeleted) {
  const auto refusal = [](std::size_t trips) {
    const DriverRow row{.Trips = base::wire::MakeList(std::vector<std::optional<Trip>>(trips, Trip{}))};
    return DriverRules::DeleteRefusal(&row);
  };
  EXPECT_EQ(refusal(1), "1 trip names this driver. A driver on a trip cannot be deleted.");
  EXPECT_EQ(refusal(3), "3 trips name this driver. A driver on a trip cannot be deleted.");
  EXPECT_EQ(refusal(0), std::nullopt);
  const DriverRow none;
  EXPECT_EQ(DriverRules::DeleteRefusal(&none), std::nullopt);
}

TEST(DriverRules, RefusesAMissingRowNamingIt) {
  EXPECT_EQ(test::NullArgumentName([] { DriverRules::DeleteRefusal(nullptr); }), "row");
  EXPECT_EQ(test::NullArgumentName([] { DriverRules::HoursLeft(nullptr); }), "row");
}

TEST(DriverRules, NamesOfADriver) {
  EXPECT_EQ(DriverRules::PrefillName("  Ana  ", ""), "Ana");
  EXPECT_EQ(DriverRules::PrefillName(" Ana ", " Silva "), "Ana Silva");
  EXPECT_EQ(DriverRules::PrefillName(std::nullopt, "Silva"), "Silva");
  const HaulvaneDriver ana{.First = "Ana", .Last = ""};
  EXPECT_EQ(DriverRow{.Driver = ana}.RegisteredName(), "Ana");
  EXPECT_EQ((DriverRow{.Driver = ana, .Organization = OrganizationSummary{.Name = ""}}.RegisteredName()), "");
  EXPECT_EQ((DriverRow{.Driver = ana, .Organization = OrganizationSummary{.Name = "Ana Haul LLC"}}.Name()),
            "Ana Haul LLC");
  struct Case {
    const char* driverTrading;
    std::optional<const char*> organizationTrading;  // none: no organisation
    const char* name;
  };
  const Case cases[] = {
      {"Fast Ana", "Org Trading", "Fast Ana"},
      {"", "Org Trading", "Org Trading"},
      {"", "", "Ana Org"},
      {"", std::nullopt, "Ana"},
  };
  for (const Case& c : cases) {
    DriverRow row{.Driver = HaulvaneDriver{.First = "Ana", .TradingName = c.driverTrading}};
    if (c.organizationTrading)
      row.Organization = OrganizationSummary{.Name = "Ana Org", .TradingName = *c.organizationTrading};
    EXPECT_EQ(row.Name(), c.name) << c.driverTrading;
  }
}

}  // namespace
}  // namespace modules::haulvane
