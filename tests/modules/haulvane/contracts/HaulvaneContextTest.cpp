/*
 * Checks that the shared wire context declares a fixed catalogue of types and writes them in the
 * JSON shape their kind calls for. Samples written by the context are parsed and indexed by type
 * name; the first test looks up the expected record, enumeration, list and map names there, and
 * asks the context for nullable and primitive types by C++ type. The second test walks the members
 * of the record samples and checks their names. The name tables and the counts asserted against
 * them must be changed together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "base/DateOnly.h"
#include "base/DateTimeOffset.h"
#include "base/Decimal.h"
#include "base/JsonValue.h"
#include "base/TimeOnly.h"
#include "base/wire/Context.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/HaulvaneCatalogueLines.h"
#include "modules/haulvane/contracts/HaulvaneRelayJson.h"
#include "modules/haulvane/contracts/containers/ContainerStatus.h"
#include "modules/haulvane/contracts/rates/TariffDirection.h"
#include "modules/haulvane/contracts/trips/TripType.h"
#include "support/WireSamples.h"

// Every type the haulage ports carry, found in the shared context by its kind: records, enumerations,
// lists, maps, nullable values and primitives; and the member names the records write.
namespace modules::haulvane {
namespace {

const base::wire::Context& Json() {
  return HaulvaneRelayJson::Default();
}

// Each declared type's written sample, by declared name (nullable values share their value's name).
std::map<std::string, base::JsonValue> Samples() {
  std::map<std::string, base::JsonValue> samples;
  // emplace keeps the first sample under a name and drops later ones, so where a nullable type and
  // its value share a name just one of the two is kept.
  for (const test_support::WrittenSample& sample : test_support::WireSamples::Written(Json()))
    samples.emplace(sample.Type, Json().Parse(sample.Json));
  return samples;
}

std::vector<std::string> Records() {
  // Three records are named by hand; the catalogue lines must supply the other 158 of the 161
  // asserted below.
  std::vector<std::string> records = {"GeoBounds", "GeometryFeature", "ValueTuple<String, TimeOnly>"};
  for (const test::CatalogueLine& line : test::CatalogueLines()) records.emplace_back(line.Record);
  return records;
}

// These are expected as JSON numbers, not as text. An entry has to match the declared name
// exactly, and a repeated entry would pass its lookup but upset the counts below.
const char* const kEnumerations[] = {
    "AppointmentKind",
    "AppointmentStatus",
    "BookingStatus",
    "CataloguePorts",
    "ChargeDirection",
    "ChargeOwnerKind",
    "ChargeScope",
    "ChargeState",
    "ContainerStatus",
    "EquipmentStatus",
    "HazmatDesignation",
    "InvoiceWhen",
    "LaneDestinationKind",
    "LocodeFunctions",
    "LocodeKind",
    "OrganizationRole",
    "OrganizationStatus",
    "PlaceKind",
    "PriceBasis",
    "QuoteKind",
    "QuoteStatus",
    "RateEndpointType",
    "RateReturnType",
    "RoadSeverity",
    "ServiceAreaRuleKind",
    "TariffDirection",
    "TariffStatus",
    "TerminalKind",
    "TripEndKind",
    "TripStatus",
    "TripType",
    "TruckNetworkDesignation",
    "WeighStationKind",
    "YardBlock",
    "YardDot",
    "YardUnitKind",
    "ZoneKind",
};

// Element types of the read-only lists; the list of text also stands for the collection of text.
const char* const kListElements[] = {
    "Appointment",
    "BillingRow",
    "BoardRow",
    "BoardTrip",
    "Booking",
    "BookingContainer",
    "BookingContainerLine",
    "BookingOrder",
    "BookingRow",
    "CatalogueRow",
    "CatalogueTerminal",
    "CatalogueTerminalRow",
    "Charge",
    "ChargeCodeSummary",
    "ChargeLineInput",
    "CityCode",
    "CityLocation",
    "CityPin",
    "CityPostalCode",
    "CityView",
    "CodeHolders",
    "ContactAffiliation",
    "ContactChoice",
    "ContactNomination",
    "ContactRecord",
    "ContactRow",
    "Container",
    "ContainerRow",
    "DriverRow",
    "DutyRow",
    "EquipmentRow",
    "EquipmentUnit",
    "GeometryFeature",
    "HaulvaneDriver",
    "HazmatRoute",
    "IsoCountry",
    "Lane",
    "LaneRow",
    "LineCall",
    "LineChoice",
    "LineTerminal",
    "LinkedTerminal",
    "LocodeEntry",
    "LowBridge",
    "MapSelectionFact",
    "NeedsRow",
    "Order",
    "OrderRow",
    "OrganizationRole",
    "OrganizationRow",
    "OrganizationSummary",
    "PartyContact",
    "PayeeChoice",
    "PerDiemTier",
    "Place",
    "PortPin",
    "PostalCity",
    "Quote",
    "QuoteContainer",
    "QuoteContainerLine",
    "QuoteRow",
    "RailCrossing",
    "Rate",
    "RateResolution",
    "RateRow",
    "RatedLine",
    "RatingInput",
    "RecordParty",
    "RoadFeature",
    "RoadFeatureField",
    "ScalePrice",
    "ServiceAreaAnchor",
    "ServiceAreaCity",
    "ServiceAreaCounty",
    "ServiceAreaMarket",
    "ServiceAreaMember",
    "ServiceAreaRule",
    "ShippingLine",
    "ShippingLineRow",
    "String",
    "Tariff",
    "TariffRateLine",
    "TariffRow",
    "Terminal",
    "TerminalPin",
    "TerminalRow",
    "TimeOnly",
    "Trip",
    "TripChoice",
    "TripDraft",
    "TripEdit",
    "TripRow",
    "TruckNetworkSegment",
    "TruckParking",
    "WeighStation",
    "Yard",
    "YardBlockSize",
    "YardBlockView",
    "YardPosition",
    "YardRow",
    "YardTile",
    "Zone",
    "ZoneHolding",
    "ZoneMembership",
    "ZonePickRow",
    "ZoneRow",
};

// Maps as the context names them; the appointments keyed by terminal and window travel as an array.
const char* const kMaps[] = {
    "Map<String, String>",
    "Map<String, CityLocation>",
    "Map<String, List<ZoneHolding>>",
    "Map<String, List<TimeOnly>>",
    "Map<String, List<String>>",
    "Map<YardBlock, Int32>",
    "Map<ValueTuple<String, TimeOnly>, Appointment>",
};

// Expected names are looked up and the JSON kind of their samples compared. The closing totals
// work the other way: a type declared in the context but not named here passes the lookups and is
// caught by the size of Declared().
TEST(HaulvaneContext, DeclaresEveryTypeThePortsCarryByKind) {
  const std::map<std::string, base::JsonValue> samples = Samples();
  // An unknown name gives an empty optional, which equals no kind, so a missing type fails its own
  // expectation by name and the loop goes on.
  const auto shapeOf = [&](const std::string& name) {
    const auto it = samples.find(name);
    return it == samples.end() ? std::optional<base::JsonValueKind>() : it->second.Kind();
  };
  using base::JsonValueKind;
  // Counts the entries visited, not the ones that passed, so a wrong shape does not also break the
  // total.
  std::size_t found = 0;
  for (const std::string& record : Records()) {
    EXPECT_EQ(shapeOf(record), JsonValueKind::Object) << record;
    ++found;
  }
  for (const char* enumeration : kEnumerations) {
    EXPECT_EQ(shapeOf(enumeration), JsonValueKind::Number) << enumeration;
    ++found;
  }
  for (const char* element : kListElements) {
    // OrganizationRole, for one, becomes List<OrganizationRole>, which must be an array although
    // the enumeration itself is a number.
    EXPECT_EQ(shapeOf(std::string("List<") + element + ">"), JsonValueKind::Array) << element;
    ++found;
  }
  ++found;  // the collection of text, which is the list of text
  for (const char* map : kMaps) {
    // A pair of text and time does not serve as a JSON member name, so that one map is expected as
    // an array. A YardBlock key, though an enumeration, still gives an object.
    const bool slots = std::string(map).starts_with("Map<ValueTuple");
    EXPECT_EQ(shapeOf(map), slots ? JsonValueKind::Array : JsonValueKind::Object) << map;
    ++found;
  }
  // Looked up by C++ type because a nullable value shares its value's sample name and could not be
  // told apart in the samples. Find gives a null pointer for a type that is not declared.
  const std::vector<bool> nullables = {
      Json().Find<std::optional<bool>>() != nullptr,
      Json().Find<std::optional<ContainerStatus>>() != nullptr,
      Json().Find<std::optional<base::DateOnly>>() != nullptr,
      Json().Find<std::optional<base::DateTimeOffset>>() != nullptr,
      Json().Find<std::optional<base::Decimal>>() != nullptr,
      Json().Find<std::optional<double>>() != nullptr,
      Json().Find<std::optional<std::int32_t>>() != nullptr,
      Json().Find<std::optional<TariffDirection>>() != nullptr,
      Json().Find<std::optional<base::TimeOnly>>() != nullptr,
      Json().Find<std::optional<TripType>>() != nullptr,
  };
  const std::vector<bool> primitives = {
      Json().Find<bool>() != nullptr,
      Json().Find<base::Decimal>() != nullptr,
      Json().Find<double>() != nullptr,
      Json().Find<base::DateOnly>() != nullptr,
      Json().Find<base::DateTimeOffset>() != nullptr,
      Json().Find<base::TimeOnly>() != nullptr,
      Json().Find<std::int32_t>() != nullptr,
      Json().Find<std::int64_t>() != nullptr,
      Json().Find<base::wire::NullableText>() != nullptr,
  };
  // A failure names the index of the false entry, which is the position of the missing type in the
  // list above.
  EXPECT_THAT(nullables, testing::Each(true));
  EXPECT_THAT(primitives, testing::Each(true));
  found += nullables.size() + primitives.size();

  // The separate sizes catch a type lost from one table and gained in another, which the total
  // would hide. The total is 161 records, 37 enumerations, 107 lists with the collection of text,
  // 7 maps, 10 nullable types and 9 primitives: 331.
  EXPECT_EQ(Records().size(), 161u);
  EXPECT_EQ(std::size(kEnumerations), 37u);
  EXPECT_EQ(std::size(kListElements) + 1, 107u);
  EXPECT_EQ(std::size(kMaps), 7u);
  EXPECT_EQ(found, 331u);
  // The collection and the list of text are one C++ type, declared once.
  EXPECT_EQ(Json().Declared().size(), 330u);
}

// AppointmentBoard is collected apart so that five of its member names can be shown to occur in no
// other record. Names from the other records are merged into one set, so a name used by several of
// them counts once.
TEST(HaulvaneContext, RecordsWriteTheirOwnSetOfMemberNames) {
  const std::map<std::string, base::JsonValue> samples = Samples();
  std::set<std::string> names;
  std::set<std::string> board;
  // regex_match needs the whole name to fit, so an underscore or a leading capital fails.
  static const std::regex simple("[a-z][A-Za-z0-9]*");
  for (const std::string& record : Records()) {
    std::set<std::string>& into = record == "AppointmentBoard" ? board : names;
    // at throws std::out_of_range for a record with no sample, so the test fails there instead of
    // passing over it.
    for (const base::JsonMember& member : samples.at(record).Members()) {
      into.emplace(member.Name);
      EXPECT_TRUE(std::regex_match(std::string(member.Name), simple)) << record << "." << member.Name;
    }
  }
  // A member whose name is new to these records raises this count; reusing a name already in the
  // set leaves it alone.
  EXPECT_EQ(names.size(), 414u);
  for (const char* own : {"slots", "needs", "missed", "terminalWindows", "columns"}) {
    EXPECT_TRUE(board.contains(own)) << own;
    EXPECT_FALSE(names.contains(own)) << own;
  }
  // Looked up in names and not in board, so a record other than AppointmentBoard has to write
  // them.
  for (const char* geometry : {"west", "south", "east", "north", "geometryJson", "propertiesJson"})
    EXPECT_TRUE(names.contains(geometry)) << geometry;
}

}  // namespace
}  // namespace modules::haulvane
