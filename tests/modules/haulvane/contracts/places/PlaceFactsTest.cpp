#include "modules/haulvane/contracts/places/PlaceFacts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/wire/Types.h"
#include "modules/haulvane/contracts/NullArgument.h"
#include "modules/haulvane/contracts/places/CataloguePicks.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/places/PlaceTally.h"

namespace modules::haulvane {
namespace {

Place PlaceOf(std::string locode, std::string name, PlaceKind kind, std::string authority = "") {
  Place place;
  place.Locode = std::move(locode);
  place.Name = std::move(name);
  place.Kind = kind;
  place.Authority = std::move(authority);
  return place;
}

LocodeEntry EntryOf(base::wire::NullableText locode, std::string name = "Los Angeles") {
  LocodeEntry entry;
  entry.Locode = std::move(locode);
  entry.Name = std::move(name);
  entry.Functions = LocodeFunctions::Port;
  return entry;
}

using test::NullArgumentName;

TEST(PlaceFacts, NormalisesLocodesForEveryComparison) {
  EXPECT_EQ(Place::NormaliseLocode(std::nullopt), "");
  EXPECT_EQ(Place::NormaliseLocode(" uslax "), "USLAX");
  EXPECT_EQ(Place::NormaliseLocode("us lax"), "US LAX");
  EXPECT_EQ(Place::NormaliseLocode("\t\xC3\xA9t\xC3\xA9\n"),
            "\xC3\x89T\xC3\x89");  // invariant, not ASCII only
}

TEST(PlaceFacts, KindsByFlagPrecedenceAndTheirLabels) {
  struct Case {
    LocodeFunctions functions;
    PlaceKind kind;
  };
  const Case cases[] = {
      {LocodeFunctions::Port | LocodeFunctions::Rail, PlaceKind::Seaport},
      {LocodeFunctions::Rail | LocodeFunctions::Multimodal, PlaceKind::RailTerminal},
      {LocodeFunctions::Multimodal, PlaceKind::InlandDepot},
      {LocodeFunctions::None, PlaceKind::InlandCity},
      {static_cast<LocodeFunctions>(8), PlaceKind::InlandCity},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlaceFacts::KindOf(c.functions), c.kind) << static_cast<int>(c.functions);
  EXPECT_EQ(PlaceFacts::KindLabel(PlaceKind::Seaport), "Seaport");
  EXPECT_EQ(PlaceFacts::KindLabel(PlaceKind::InlandCity), "Inland city");
  EXPECT_EQ(PlaceFacts::KindLabel(PlaceKind::RailTerminal), "Rail terminal");
  EXPECT_EQ(PlaceFacts::KindLabel(PlaceKind::InlandDepot), "Inland depot");
  EXPECT_EQ(PlaceFacts::KindLabel(static_cast<PlaceKind>(7)), "7");
}

TEST(PlaceFacts, SummaryLeadsWithTheAuthorityOrTheKind) {
  const Place depot = PlaceOf("USCHI", "Chicago", PlaceKind::InlandDepot, "   ");
  EXPECT_EQ(PlaceFacts::Summary(&depot, 0), "Inland depot. 0 terminals here.");
  const Place seaport = PlaceOf("USLAX", "Los Angeles", PlaceKind::Seaport);
  EXPECT_EQ(PlaceFacts::Summary(&seaport, 1), "Seaport. 1 terminal here.");
  const Place port = PlaceOf("USLAX", "Los Angeles", PlaceKind::Seaport, " Port of Los Angeles ");
  EXPECT_EQ(PlaceFacts::Summary(&port, 3), "Port of Los Angeles. 3 terminals here.");
  Place unset;  // texts a JSON null left unset read as empty
  unset.Authority.reset();
  EXPECT_EQ(PlaceFacts::Summary(&unset, 2), "Seaport. 2 terminals here.");
  EXPECT_EQ(PlaceFacts::TerminalCell(&port, 12), "12");
  EXPECT_EQ(PlaceFacts::TerminalCell(&port, -3), "-3");
}

TEST(PlaceFacts, MatchesTheTrimmedQueryInAnyOfItsFields) {
  Place place = PlaceOf("USLAX", "Los Angeles", PlaceKind::Seaport, "Port of LA");
  place.Country = "US";
  struct Case {
    base::wire::NullableText query;
    bool matches;
  };
  const Case cases[] = {
      {" lax ", true},   {"   ", true}, {std::nullopt, true}, {"angel", true},
      {"port OF", true}, {"us", true},  {"oakland", false},   {"USLAXX", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlaceFacts::Matches(&place, c.query), c.matches) << base::wire::TextOf(c.query);
  Place nulls;
  nulls.Locode.reset();
  nulls.Name.reset();
  nulls.Authority.reset();
  nulls.Country.reset();
  EXPECT_FALSE(PlaceFacts::Matches(&nulls, "x"));
  EXPECT_TRUE(PlaceFacts::Matches(&nulls, ""));
}

TEST(PlaceFacts, TalliesThePlacesByKind) {
  const auto places = base::wire::MakeList<std::optional<Place>>({
      PlaceOf("USLAX", "Los Angeles", PlaceKind::Seaport),
      PlaceOf("USLGB", "Long Beach", PlaceKind::Seaport),
      PlaceOf("USPHX", "Phoenix", PlaceKind::InlandCity),
      PlaceOf("USCHI", "Chicago", PlaceKind::RailTerminal),
  });
  EXPECT_EQ(PlaceTally::Of(places), (PlaceTally{.InList = 4, .Seaports = 2, .Rail = 1, .Depots = 0}));
  const auto withNull = base::wire::MakeList<std::optional<Place>>(
      {std::nullopt, PlaceOf("USDAL", "Dallas", PlaceKind::InlandDepot)});
  EXPECT_EQ(PlaceTally::Of(withNull), (PlaceTally{.InList = 2, .Seaports = 0, .Rail = 0, .Depots = 1}));
  EXPECT_EQ(PlaceTally::Of(base::wire::EmptyList<std::optional<Place>>()), PlaceTally{});
}

TEST(PlaceFacts, RefusesMissingArgumentsNamingThem) {
  EXPECT_EQ(NullArgumentName([] { PlaceFacts::Summary(nullptr, 0); }), "place");
  EXPECT_EQ(NullArgumentName([] { PlaceFacts::Matches(nullptr, "x"); }), "place");
  EXPECT_EQ(NullArgumentName([] { PlaceFacts::TerminalCell(nullptr, 1); }), "place");
  EXPECT_EQ(NullArgumentName([] { PlaceTally::Of(nullptr); }), "places");
  CataloguePicks picks;
  EXPECT_EQ(NullArgumentName([&] { picks.Toggle(nullptr); }), "entry");
}

TEST(CataloguePicks, TogglesEntriesByTheirNormalisedLocode) {
  CataloguePicks picks;
  const LocodeEntry lax = EntryOf(" uslax");
  EXPECT_TRUE(picks.Toggle(&lax));
  ASSERT_EQ(picks.Count(), 1u);
  EXPECT_EQ(picks.Picked()[0].Locode, "USLAX");
  EXPECT_EQ(picks.Picked()[0].Name, "Los Angeles");  // everything else as given
  EXPECT_TRUE(picks.IsPicked("uslax"));
  EXPECT_FALSE(picks.IsPicked("uslgb"));
  const LocodeEntry other = EntryOf("USLAX ", "another name");
  EXPECT_FALSE(picks.Toggle(&other));
  EXPECT_TRUE(picks.Picked().empty());
  EXPECT_FALSE(picks.IsPicked("USLAX"));
}

TEST(CataloguePicks, KeepsPickOrderAndIgnoresBlankLocodes) {
  CataloguePicks picks;
  for (const char* locode : {"USLGB", "uslax", "usoak"}) {
    const LocodeEntry entry = EntryOf(std::string(locode));
    EXPECT_TRUE(picks.Toggle(&entry));
  }
  for (const base::wire::NullableText& blank :
       {base::wire::NullableText("   "), base::wire::NullableText()}) {
    const LocodeEntry entry = EntryOf(blank);
    EXPECT_FALSE(picks.Toggle(&entry));
  }
  const LocodeEntry middle = EntryOf("USLAX");
  EXPECT_FALSE(picks.Toggle(&middle));
  ASSERT_EQ(picks.Count(), 2u);
  EXPECT_EQ(picks.Picked()[0].Locode, "USLGB");
  EXPECT_EQ(picks.Picked()[1].Locode, "USOAK");
  picks.Clear();
  EXPECT_EQ(picks.Count(), 0u);
}

}  // namespace
}  // namespace modules::haulvane
