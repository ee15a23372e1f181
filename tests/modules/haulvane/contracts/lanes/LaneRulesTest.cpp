#include "modules/haulvane/contracts/lanes/LaneRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "modules/haulvane/contracts/NullArgument.h"
#include "modules/haulvane/contracts/lanes/LaneRow.h"

namespace modules::haulvane {
namespace {

const std::string kZoneSentence = "No zone exists yet. Create one in Zones before a lane can end at a zone.";

Lane LaneTo(LaneDestinationKind kind, std::string destination, std::string origin = "") {
  return Lane{.Code = "L-1",
              .OriginTerminalId = std::move(origin),
              .DestinationKind = kind,
              .DestinationRef = std::move(destination)};
}

TEST(LaneRules, ServiceTypeIsAContainerYardOnlyAtAFacility) {
  EXPECT_EQ(LaneTo(LaneDestinationKind::Facility, "T-2").ServiceType(), "CY");
  EXPECT_EQ(LaneTo(LaneDestinationKind::Zone, "Z-1").ServiceType(), "SD");
  EXPECT_EQ(LaneTo(static_cast<LaneDestinationKind>(7), "x").ServiceType(), "SD");
}

TEST(LaneRules, RowsNameTheirEnds) {
  const Terminal gate{.Id = "T-1", .Name = "North Gate"};
  const Terminal dock{.Id = "T-2", .Name = "Dock 4"};
  struct Case {
    const char* name;
    LaneRow row;
    base::wire::NullableText origin, destination;
  };
  const Case cases[] = {
      {"facility lane, both terminals",
       {.Lane = LaneTo(LaneDestinationKind::Facility, "T-2", "T-1"), .Origin = gate, .Destination = dock},
       "North Gate",
       "Dock 4"},
      {"no origin id, no terminals",
       {.Lane = LaneTo(LaneDestinationKind::Facility, "")},
       "\u2014",
       "terminal gone"},
      {"origin and destination gone",
       {.Lane = LaneTo(LaneDestinationKind::Facility, "T-2", "T-1")},
       "terminal gone",
       "terminal gone"},
      {"zone lane shows its reference",
       {.Lane = LaneTo(LaneDestinationKind::Zone, "Z-1"), .Destination = dock},
       "\u2014",
       "Z-1"},
      {"origin terminal other than the lane names",
       {.Lane = LaneTo(LaneDestinationKind::Zone, "", "T-9"), .Origin = gate},
       "North Gate",
       ""},
      {"a terminal without a name is gone",
       {.Lane = LaneTo(LaneDestinationKind::Facility, "T-2", "T-1"),
        .Origin = Terminal{.Id = "T-1"},
        .Destination = Terminal{.Id = "T-2"}},
       "terminal gone",
       "terminal gone"},
      {"no lane", {}, std::nullopt, std::nullopt},
      {"no lane, both terminals", {.Origin = gate, .Destination = dock}, "North Gate", "Dock 4"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.row.OriginName(), c.origin) << c.name;
    EXPECT_EQ(c.row.DestinationName(), c.destination) << c.name;
  }
}

TEST(LaneRules, DestinationChoicesLeaveOutTheOrigin) {
  const auto terminals = base::wire::MakeList<std::optional<Terminal>>(
      {Terminal{.Id = "A", .Name = "Alpha"}, std::nullopt, Terminal{.Id = "B"}, Terminal{.Id = "C"}});
  const auto ids = [&terminals](LaneDestinationKind kind, base::wire::NullableText origin) {
    std::vector<std::string> found;
    for (const Terminal& t : LaneRules::DestinationChoices(terminals, kind, origin)) found.push_back(*t.Id);
    return found;
  };
  using Ids = std::vector<std::string>;
  EXPECT_EQ(ids(LaneDestinationKind::Facility, "A"), (Ids{"B", "C"}));
  EXPECT_EQ(ids(LaneDestinationKind::Facility, "a"), (Ids{"A", "B", "C"}));
  EXPECT_EQ(ids(LaneDestinationKind::Facility, std::nullopt), (Ids{"A", "B", "C"}));
  EXPECT_EQ(ids(LaneDestinationKind::Zone, "A"), Ids{});
  EXPECT_EQ(test::NullArgumentName(
                [] { LaneRules::DestinationChoices(nullptr, LaneDestinationKind::Facility, "A"); }),
            "terminals");
}

TEST(LaneRules, RouteRefusal) {
  const Terminal gate{.Id = "T-1", .Name = "North Gate", .PortLocode = "USLAX"};
  const Terminal portless{.Id = "T-2", .Name = "Yard", .PortLocode = ""};
  struct Case {
    const Terminal* origin;
    base::wire::NullableText port;
    std::optional<LaneDestinationKind> kind;
    std::optional<std::string> refusal;
  };
  const Case cases[] = {
      {&gate, "USLGB", LaneDestinationKind::Zone, kZoneSentence},
      {nullptr, std::nullopt, LaneDestinationKind::Zone, kZoneSentence},
      {&gate, " uslax ", LaneDestinationKind::Facility, std::nullopt},
      {&gate, "USLGB", LaneDestinationKind::Facility,
       "North Gate is at USLAX, not USLGB. A lane\u2019s port is its origin terminal\u2019s port."},
      {&gate, " uslgb", std::nullopt,
       "North Gate is at USLAX, not USLGB. A lane\u2019s port is its origin terminal\u2019s port."},
      {nullptr, "USLGB", LaneDestinationKind::Facility, std::nullopt},
      {&gate, "  ", LaneDestinationKind::Facility, std::nullopt},
      {&gate, std::nullopt, LaneDestinationKind::Facility, std::nullopt},
      {&portless, "USLGB", LaneDestinationKind::Facility, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LaneRules::RouteRefusal(c.origin, c.port, c.kind), c.refusal) << c.port.value_or("(none)");
}

}  // namespace
}  // namespace modules::haulvane
