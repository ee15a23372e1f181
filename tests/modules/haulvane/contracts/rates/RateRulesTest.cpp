/*
 * Checks how a rate is judged from its two ends and its dates: the key of an end, service, status,
 * rank, duplicates, date overlap and return label, and then the texts that rows and tariffs show.
 * Small builders make the rates, and the wider tests run a table of cases through one loop,
 * streaming a label where the compared values would not tell which case failed. Tests share no
 * state, so each can run alone. The last test fixes the name under which a null argument is
 * reported.
 */
#include "modules/haulvane/contracts/rates/RateRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "modules/haulvane/contracts/NullArgument.h"
#include "modules/haulvane/contracts/rates/RateRow.h"
#include "modules/haulvane/contracts/rates/TariffRow.h"
#include "modules/haulvane/contracts/rates/TariffRules.h"

namespace modules::haulvane {
namespace {

using Type = RateEndpointType;

// The state defaults to an empty text, not to none; a case that needs a none reference or state
// builds the RateEndpoint itself.
RateEndpoint RateEnd(Type type, std::string ref, std::string state = "") {
  return RateEndpoint{.Type = type, .Ref = std::move(ref), .State = std::move(state)};
}

// Two rates built here share id, tariff and charge code and have no dates set, so they differ in
// their ends alone. A test that wants a second rate has to change Id, or it is taken for the same
// one.
Rate Between(std::optional<RateEndpoint> origin, std::optional<RateEndpoint> destination) {
  return Rate{
      .Id = "R-1", .TariffId = "T-1", .ChargeCode = "LINEHAUL", .Origin = origin, .Destination = destination};
}

base::wire::RecordList<Rate> ListOf(std::vector<std::optional<Rate>> rates) {
  return base::wire::MakeList(std::move(rates));
}

// Key trims and upper-cases its parts. Only a city carries its state, and it keeps that slot when
// the state is blank: "Joliet" with " " gives "City::JOLIET", with "il" "City:IL:JOLIET". A city
// is complete with both parts, another type with its reference alone. A type outside the enum is
// written as its number.
TEST(RateRules, EndsKnowWhetherTheyAreCompleteAndTheirKey) {
  struct Case {
    RateEndpoint end;
    bool complete;
    const char* key;
  };
  const Case cases[] = {
      {RateEnd(Type::City, "Joliet", " "), false, "City::JOLIET"},
      {RateEnd(Type::City, " Joliet ", "il"), true, "City:IL:JOLIET"},
      {RateEnd(Type::Port, " uslax ", "ignored"), true, "Port:USLAX"},
      {RateEnd(Type::Zone, "   "), false, "Zone:"},
      {RateEndpoint{.Type = Type::Port}, false, "Port:"},  // a none reference reads as empty
      {RateEndpoint{.Type = Type::City, .Ref = "x", .State = std::nullopt}, false, "City::X"},
      {RateEnd(static_cast<Type>(9), "x"), true, "9:X"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.end.Complete(), c.complete) << c.key;
    EXPECT_EQ(c.end.Key(), c.key);
  }
}

TEST(RateRules, KindsDoorEndAndRankOfARate) {
  struct Case {
    std::optional<RateEndpoint> origin, destination;
    const char* service;
    const char* status;
    const char* moveType;
    // The origin is the door end only when it is SD and the destination is not. False stands for
    // the destination, even where that is none or where both ends are of one kind.
    bool doorIsOrigin;
    // The rank is the door end's own, so terminal to nothing has none, while zone to nothing still
    // ranks 4 by its origin.
    std::optional<std::int32_t> rank;
  };
  const RateEndpoint terminal = RateEnd(Type::Terminal, "APM");
  const RateEndpoint zone = RateEnd(Type::Zone, "Z-1");
  // Ports and terminals count as CY, the other types as SD. Status is "Draft" while an end is
  // missing or incomplete, "Blocked" for SD at both ends, and otherwise the service with spaces.
  // The last row is a draft for want of a state, though its service already reads "SD/CY".
  const Case cases[] = {
      {terminal, RateEnd(Type::Site, "Dock 4"), "CY/SD", "CY / SD", "Terminal \u2192 Site", false, 1},
      {zone, RateEnd(Type::Port, "USLAX"), "SD/CY", "SD / CY", "Zone \u2192 Port", true, 4},
      {RateEnd(Type::City, "Joliet", "IL"), zone, "SD/SD", "Blocked", "City \u2192 Zone", false, 4},
      {terminal, std::nullopt, "CY/\u2014", "Draft", "\u2014", false, std::nullopt},
      {zone, std::nullopt, "SD/\u2014", "Draft", "\u2014", true, 4},
      {RateEnd(Type::Port, "USLAX"), RateEnd(Type::Terminal, "APM"), "CY/CY", "CY / CY",
       "Port \u2192 Terminal", false, 2},
      {RateEnd(Type::City, "Joliet", ""), terminal, "SD/CY", "Draft", "City \u2192 Terminal", true, 6},
  };
  for (const Case& c : cases) {
    const Rate rate = Between(c.origin, c.destination);
    EXPECT_EQ(RateRules::Service(rate), c.service) << c.moveType;
    // With an empty list no case can come out as "Duplicate", so the status depends on the ends
    // alone.
    EXPECT_EQ(RateRules::Status(&rate, ListOf({})), c.status) << c.moveType;
    EXPECT_EQ(RateRules::MoveType(rate), c.moveType);
    EXPECT_EQ(RateRules::DoorEnd(rate), c.doorIsOrigin ? c.origin : c.destination) << c.moveType;
    EXPECT_EQ(RateRules::Rank(rate), c.rank) << c.moveType;
  }
  EXPECT_EQ(RateRules::EndKind(nullptr), "\u2014");
  // The cast picks the overload that takes an end. A null end has no rank and is not refused,
  // unlike a null rate in Status.
  EXPECT_EQ(RateRules::Rank(static_cast<const RateEndpoint*>(nullptr)), std::nullopt);
  const RateEndpoint outside = RateEnd(static_cast<Type>(5), "x");
  EXPECT_EQ(RateRules::Rank(&outside), std::nullopt);
  EXPECT_EQ(RateRules::EndKind(&outside), "SD");
  EXPECT_FALSE(RateRules::IsDoorToDoor(Between(zone, std::nullopt)));
}

// Text is compared trimmed and without regard to case, so "apm " meets "APM". The two rates share
// exactly one day, 30 June, which ends one and starts the other.
TEST(RateRules, DuplicatesShareTariffCodeEndsAndADay) {
  Rate edited = Between(RateEnd(Type::Terminal, "apm "), RateEnd(Type::City, "joliet", " il"));
  edited.Id = " R-1 ";
  edited.ChargeCode = "linehaul";
  edited.To = base::DateOnly(2025, 6, 30);
  Rate other = Between(RateEnd(Type::Terminal, "APM"), RateEnd(Type::City, "Joliet", "IL"));
  other.Id = "R-2";
  other.From = base::DateOnly(2025, 6, 30);
  // A none entry in the list is passed over, and the answer is the matching rate itself.
  EXPECT_EQ(RateRules::DuplicateOf(edited, ListOf({std::nullopt, other})), other);
  EXPECT_EQ(RateRules::Status(&edited, ListOf({other})), "Duplicate");

  // The list holds only the changed copy. Each copy but the edited rate's own starts from one that
  // does duplicate, so a false answer is due to that single change.
  const auto duplicated = [&edited](Rate changed) {
    return RateRules::DuplicateOf(edited, ListOf({changed})).has_value();
  };
  Rate later = other;
  later.From = base::DateOnly(2025, 7, 1);
  EXPECT_FALSE(duplicated(later));
  Rate itself = edited;
  itself.Id = "R-1";  // the stored copy of the rate being edited
  EXPECT_FALSE(duplicated(itself));
  Rate otherTariff = other;
  otherTariff.TariffId = "T-2";
  EXPECT_FALSE(duplicated(otherTariff));
  Rate otherEnd = other;
  otherEnd.Destination->State = "IN";
  EXPECT_FALSE(duplicated(otherEnd));
  Rate noOrigin = other;
  noOrigin.Origin = std::nullopt;
  EXPECT_FALSE(duplicated(noOrigin));
  EXPECT_EQ(RateRules::Status(&edited, ListOf({later})), "CY / SD");
  // A rate without both ends duplicates nothing, and needs no list to find that out.
  EXPECT_EQ(RateRules::DuplicateOf(Between(std::nullopt, other.Destination), nullptr), std::nullopt);
}

// Both boundary days belong to the interval and a missing date leaves that side open. Until 30
// June meets from 30 June but not from 1 July, whichever rate comes first.
TEST(RateRules, DatesOverlapOnClosedIntervals) {
  const auto dated = [](std::optional<base::DateOnly> from, std::optional<base::DateOnly> to) {
    Rate rate;
    rate.From = from;
    rate.To = to;
    return rate;
  };
  const base::DateOnly june30(2025, 6, 30);
  const base::DateOnly july1(2025, 7, 1);
  const Rate open = dated(std::nullopt, std::nullopt);
  const Rate untilJune = dated(std::nullopt, june30);
  const Rate fromJune = dated(june30, std::nullopt);
  const Rate fromJuly = dated(july1, std::nullopt);
  // An open end has to include even this day, so treating a missing To as an exclusive bound here
  // would fail the check.
  const Rate lastDay = dated(base::DateOnly(9999, 12, 31), std::nullopt);
  EXPECT_TRUE(RateRules::DatesOverlap(&untilJune, &fromJune));
  EXPECT_FALSE(RateRules::DatesOverlap(&untilJune, &fromJuly));
  EXPECT_FALSE(RateRules::DatesOverlap(&fromJuly, &untilJune));
  EXPECT_TRUE(RateRules::DatesOverlap(&open, &lastDay));
  EXPECT_TRUE(RateRules::DatesOverlap(&open, &open));
}

TEST(RateRules, ReturnLabelAsksTheCallerForTheReturnsEnd) {
  int asked = 0;
  const auto label = [&asked](const RateEndpoint& end) {
    ++asked;
    return "<" + end.Key() + ">";
  };
  Rate rate = Between(RateEnd(Type::Zone, "Z-1"), RateEnd(Type::Port, "USLAX"));
  // Each call overwrites Return on the one shared rate, and the later change to Origin stays in
  // force for the calls after it.
  const auto returning = [&rate, &label](RateReturnType type, std::string ref) {
    rate.Return = RateReturn{.Type = type, .Ref = std::move(ref)};
    return RateRules::ReturnLabel(rate, label);
  };
  EXPECT_EQ(returning(RateReturnType::SameAsOrigin, ""), "<Zone:Z-1>");
  EXPECT_EQ(returning(RateReturnType::Terminal, "apm"), "<Terminal:APM>");
  EXPECT_EQ(returning(RateReturnType::Port, "uslgb"), "<Port:USLGB>");
  // The count is checked again at the end: a return without a usable end must give an empty label
  // without asking the caller at all.
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(returning(RateReturnType::Terminal, ""), "");
  EXPECT_EQ(returning(RateReturnType::None, "apm"), "");
  EXPECT_EQ(returning(static_cast<RateReturnType>(7), "apm"), "");
  rate.Origin = std::nullopt;
  EXPECT_EQ(returning(RateReturnType::SameAsOrigin, ""), "");
  rate.Return = std::nullopt;
  EXPECT_EQ(RateRules::ReturnLabel(rate, label), "");
  EXPECT_EQ(asked, 3);
}

// Without a tariff there is only the dash. A tariff with an empty party id is the tenant standard
// even when a name is given; otherwise the name wins and the id stands in when it is empty.
TEST(RateRules, RowsNameTheirPartyAndCountTheirRates) {
  const auto party = [](std::optional<Tariff> tariff, std::string name) {
    return RateRow{.Tariff = std::move(tariff), .PartyName = std::move(name)}.Party();
  };
  EXPECT_EQ(party(std::nullopt, "Acme"), "\u2014");
  EXPECT_EQ(party(Tariff{.PartyOrganizationId = ""}, "Acme"), "\u2014 tenant standard");
  EXPECT_EQ(party(Tariff{}, ""), "\u2014 tenant standard");
  EXPECT_EQ(party(Tariff{.PartyOrganizationId = "ORG-4"}, ""), "ORG-4");
  EXPECT_EQ(party(Tariff{.PartyOrganizationId = "ORG-4"}, "Acme"), "Acme");
  EXPECT_EQ(party(Tariff{.PartyOrganizationId = " "}, ""), " ");  // spaces are a party, not standard

  EXPECT_EQ(TariffRow{}.Rates(), 0);
  // A none line still counts, so one line and one none give 2.
  EXPECT_EQ(TariffRow{.Lines = base::wire::MakeList<std::optional<TariffRateLine>>(
                          {TariffRateLine{}, std::nullopt})}
                .Rates(),
            2);
  EXPECT_EQ(TariffRules::RatesOnIt(1), "1 rates are on this tariff. Archive it instead.");
  EXPECT_EQ(TariffRules::RatesOnIt(12), "12 rates are on this tariff. Archive it instead.");
}

TEST(RateRules, MissingArgumentsAreNamed) {
  using test::NullArgumentName;
  // Both ends are complete because a rate lacking one never gets as far as the list.
  const Rate rate = Between(RateEnd(Type::Terminal, "APM"), RateEnd(Type::Site, "Dock 4"));
  EXPECT_EQ(NullArgumentName([] { RateRules::Status(nullptr, ListOf({})); }), "rate");
  EXPECT_EQ(NullArgumentName([&] { RateRules::DatesOverlap(nullptr, &rate); }), "a");
  EXPECT_EQ(NullArgumentName([&] { RateRules::DatesOverlap(&rate, nullptr); }), "b");
  // Status hands its list on: a complete rate against no list fails there.
  EXPECT_EQ(NullArgumentName([&] { RateRules::Status(&rate, nullptr); }), "others");
}

}  // namespace
}  // namespace modules::haulvane
