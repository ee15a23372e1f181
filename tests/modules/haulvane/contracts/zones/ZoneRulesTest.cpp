/*
 * Checks the sentences and states that zone rules produce: who else holds a code, a zone's header
 * state, why a zone may not be deleted, and the computed members of zones and memberships. Two
 * helpers turn plain strings into code holders and wrap them in the list type the rules take. The
 * expected sentences are compared whole, separators and closing full stop included.
 */
#include "modules/haulvane/contracts/zones/ZoneRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "base/wire/Types.h"
#include "modules/haulvane/contracts/NullArgument.h"
#include "modules/haulvane/contracts/zones/ZoneMembership.h"
#include "modules/haulvane/contracts/zones/ZoneRow.h"

namespace modules::haulvane {
namespace {

using base::wire::MakeList;
using test::NullArgumentName;

CodeHolders HoldersOf(std::string code, std::vector<std::string> names) {
  std::vector<std::optional<Zone>> zones;
  // Designated initializers run in order, so Id copies the name before Name moves it away. With
  // the two swapped, the id could be built from a moved-from string.
  for (std::string& name : names) zones.push_back(Zone{.Id = "z-" + name, .Name = std::move(name)});
  return CodeHolders{.Code = std::move(code), .Holders = MakeList(std::move(zones))};
}

std::string AlsoHeld(std::vector<std::optional<CodeHolders>> held) {
  return ZoneRules::AlsoHeld(MakeList(std::move(held)));
}

TEST(ZoneRules, AlsoHeldNamesTheOtherHolders) {
  // The closing full stop is added even when there are no entries.
  EXPECT_EQ(AlsoHeld({}), ".");
  // Entries are joined by semicolons, and names by commas with "and" before the last: X, Y and Z.
  EXPECT_EQ(AlsoHeld({HoldersOf("A", {"X"}), HoldersOf("B", {"X", "Y", "Z"})}),
            "A is also in X; B is also in X, Y and Z.");
  EXPECT_EQ(AlsoHeld({HoldersOf("A", {"X", "Y"})}), "A is also in X and Y.");
  EXPECT_EQ(AlsoHeld({HoldersOf("A", {})}), "A is also in .");
  // A null holder list reads like an empty one, leaving the names blank, whereas a null entry is
  // dropped together with its separator.
  EXPECT_EQ(AlsoHeld({CodeHolders{.Code = "A", .Holders = nullptr}, std::nullopt, HoldersOf("B", {"X"})}),
            "A is also in ; B is also in X.");
  EXPECT_EQ(NullArgumentName([] { ZoneRules::AlsoHeld(nullptr); }), "held");
}

TEST(ZoneRules, HeaderStateAndDeleteRefusal) {
  // A count above zero makes the zone Active whatever the flag says. The flag only decides between
  // Draft and Empty when the count is zero.
  EXPECT_EQ(ZoneRules::HeaderState(true, 3), "Active");
  EXPECT_EQ(ZoneRules::HeaderState(false, 3), "Active");
  EXPECT_EQ(ZoneRules::HeaderState(false, 0), "Empty");
  EXPECT_EQ(ZoneRules::HeaderState(true, 0), "Draft");

  const Zone fallback{.Id = "F", .Name = "Everywhere", .Kind = ZoneKind::Fallback};
  const Zone ordinary{.Id = "Z", .Name = "Harbor"};
  // No split is needed after this escape, since the s that follows is not a hex digit.
  const std::string floor = "The fallback is the system\xE2\x80\x99s floor. It is never edited or deleted.";
  // The fallback check comes before the count, so the refusal is the same with 0 and with 4.
  EXPECT_EQ(ZoneRules::DeleteRefusal(&fallback, 0), floor);
  EXPECT_EQ(ZoneRules::DeleteRefusal(&fallback, 4), floor);
  // The single count passed here is reported as lanes, with rates given as 0; LanesNameIt takes
  // both numbers.
  EXPECT_EQ(ZoneRules::DeleteRefusal(&ordinary, 1),
            "1 lanes and 0 rates name this zone. Repoint them before deleting it.");
  EXPECT_EQ(ZoneRules::DeleteRefusal(&ordinary, 0), std::nullopt);
  EXPECT_EQ(ZoneRules::LanesNameIt(2, 1),
            "2 lanes and 1 rates name this zone. Repoint them before deleting it.");
  EXPECT_EQ(NullArgumentName([] { ZoneRules::DeleteRefusal(nullptr, 0); }), "zone");
}

TEST(Zone, ComputedMembers) {
  EXPECT_TRUE((Zone{.Kind = ZoneKind::Fallback}.IsFallback()));
  EXPECT_FALSE((Zone{.Kind = ZoneKind::Override}.IsFallback()));
  // A membership is open as long as it has no end date.
  EXPECT_TRUE(ZoneMembership{}.IsOpen());
  EXPECT_FALSE((ZoneMembership{.ValidTo = base::DateOnly(2025, 1, 31)}.IsOpen()));
  const auto codes = MakeList<std::optional<ZoneMembership>>(
      {ZoneMembership{}, ZoneMembership{.ValidTo = base::DateOnly(2025, 1, 31)}, ZoneMembership{}});
  EXPECT_EQ((ZoneRow{.Codes = codes}.OpenCodes()), 3);  // closed memberships count too
  EXPECT_EQ(ZoneRow{}.OpenCodes(), 0);
}

}  // namespace
}  // namespace modules::haulvane
