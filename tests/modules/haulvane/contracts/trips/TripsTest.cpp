/*
 * Pins the computed text and small decisions of trip records: driver need, time windows, the
 * current trip, type labels, route text, and the text form of a trip's end. The tests build plain
 * values in place and compare results with literal strings, so a change of wording or punctuation
 * fails here. They share no state and can run in any order.
 */
#include "modules/haulvane/contracts/trips/Trips.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "modules/haulvane/contracts/trips/TripRow.h"
#include "modules/haulvane/contracts/trips/TripRules.h"

namespace modules::haulvane {
namespace {

// Sets only what picking the current trip looks at, plus a reference that tells trips with equal
// Seq apart.
Trip TripOf(std::int32_t seq, TripStatus status, const char* ref = "") {
  return Trip{.Ref = ref, .Seq = seq, .Status = status};
}

TEST(Trip, NeedsADriverWhilePendingWithoutOne) {
  // A driver id of blanks counts as no driver, just like an empty or absent one.
  EXPECT_TRUE((Trip{.DriverId = "  "}.NeedsDriver()));
  EXPECT_TRUE((Trip{.DriverId = ""}.NeedsDriver()));
  EXPECT_TRUE(Trip{}.NeedsDriver());
  EXPECT_FALSE((Trip{.DriverId = "D1"}.NeedsDriver()));
  EXPECT_FALSE((Trip{.Status = TripStatus::Completed}.NeedsDriver()));
}

TEST(Trip, WindowNeedsBothTimes) {
  const auto window = [](std::optional<base::TimeOnly> start, std::optional<base::TimeOnly> end) {
    return Trip{.Start = start, .End = end}.Window();
  };
  // The bytes E2 80 93 are a UTF-8 en dash. The literal is split after them because a hex escape
  // takes in every hex digit that follows, so the 0 of 09:15 would become part of it.
  EXPECT_EQ(window(base::TimeOnly(7, 30), base::TimeOnly(9, 15)),
            "07:30\xE2\x80\x93"
            "09:15");
  EXPECT_EQ(window(base::TimeOnly(7, 5), base::TimeOnly(15, 30)),
            "07:05\xE2\x80\x93"
            "15:30");
  EXPECT_EQ(window(base::TimeOnly(0, 0), base::TimeOnly(6, 0)),
            "00:00\xE2\x80\x93"
            "06:00");
  // With either time absent the whole window is a single em dash, not half a range.
  EXPECT_EQ(window(base::TimeOnly(7, 30), std::nullopt), "\xE2\x80\x94");
  EXPECT_EQ(window(std::nullopt, base::TimeOnly(9, 15)), "\xE2\x80\x94");
}

TEST(Trips, CurrentIsTheFirstPendingTripBySeq) {
  using enum TripStatus;
  // Seq 1 is completed and the empty entry is skipped, which leaves Seq 3, 2 and 2. The lowest
  // wins, and of the two equal ones the earlier in the list, so "b" rather than "b2".
  const std::vector<std::optional<Trip>> trips = {TripOf(3, Pending, "c"), std::nullopt,
                                                  TripOf(1, Completed, "a"), TripOf(2, Pending, "b"),
                                                  TripOf(2, Pending, "b2")};
  EXPECT_EQ(Trips::Current(trips)->Ref, "b");
  const std::vector<std::optional<Trip>> done = {TripOf(1, Completed), TripOf(2, Completed)};
  EXPECT_EQ(Trips::Current(done), std::nullopt);
  EXPECT_EQ(Trips::Current({}), std::nullopt);
}

TEST(Trips, Labels) {
  EXPECT_EQ(Trips::Label(TripType::PullFromTerminal), "Pull from terminal");
  EXPECT_EQ(Trips::Label(TripType::DeliverToConsignee), "Deliver to consignee");
  EXPECT_EQ(Trips::Label(TripType::EmptyReturn), "Empty return");
  EXPECT_EQ(Trips::Label(TripType::RailHaulvane), "Rail haulvane");
  // A value outside the enum is shown as its number instead of failing.
  EXPECT_EQ(Trips::Label(static_cast<TripType>(7)), "7");
}

TEST(TripRow, RouteJoinsTheEndNames) {
  EXPECT_EQ((TripRow{.From = "North Gate", .To = "Dock 4"}.Route()), "North Gate \xE2\x86\x92 Dock 4");
  // The arrow and both its spaces stay when an end has no name.
  EXPECT_EQ((TripRow{.To = "Dock 4"}.Route()), " \xE2\x86\x92 Dock 4");
  EXPECT_EQ(TripRow{}.Route(), " \xE2\x86\x92 ");
}

TEST(TripRules, EndTextRoundTripsThroughEndOf) {
  const TripEnd yard{.Kind = TripEndKind::Yard, .Id = "Y-1"};
  EXPECT_EQ(TripRules::EndText(yard), "yard:Y-1");
  EXPECT_EQ(TripRules::EndOf("yard:Y-1"), yard);
  // Only the first colon separates kind from id, so the id may hold colons itself.
  EXPECT_EQ(TripRules::EndOf("site:A:B"), (TripEnd{.Kind = TripEndKind::Site, .Id = "A:B"}));
  // In turn: no separator, no kind, no id, wrong case, an unknown kind, and empty text. Each gives
  // no end rather than a partly filled one.
  for (const char* text : {"T1", ":T1", "terminal:", "Terminal:T1", "dock:T1", ""})
    EXPECT_EQ(TripRules::EndOf(text), std::nullopt) << text;
  EXPECT_EQ(TripRules::EndOf(std::nullopt), std::nullopt);
  EXPECT_EQ(TripRules::KindName(TripEndKind::Terminal), "terminal");
  EXPECT_EQ(TripRules::KindOf("port"), TripEndKind::Port);
  EXPECT_EQ(TripRules::KindOf("Port"), std::nullopt);
}

}  // namespace
}  // namespace modules::haulvane
