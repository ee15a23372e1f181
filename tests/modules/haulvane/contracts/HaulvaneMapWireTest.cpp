/*
 * Checks the exact JSON that the haulage contracts for map pins, road features, service areas and
 * zones read and write. The large table gives a document to Rewritten and compares the whole
 * resulting text, so member order, defaults and computed members are pinned together. The tests
 * after it call the context from HaulvaneRelayJson::Default() directly, for reads that must throw
 * and for values that must survive a round trip. The last test leaves JSON aside and checks the
 * computed answers of MapPins and PortPin in memory. No test changes shared state, so they can run
 * in any order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/JsonException.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/HaulvaneRelayJson.h"
#include "modules/haulvane/contracts/WireRewrite.h"
#include "modules/haulvane/contracts/areas/CityListing.h"
#include "modules/haulvane/contracts/areas/ServiceAreaAnchor.h"
#include "modules/haulvane/contracts/areas/ServiceAreaListing.h"
#include "modules/haulvane/contracts/areas/ServiceAreaPreview.h"
#include "modules/haulvane/contracts/map/CityLocation.h"
#include "modules/haulvane/contracts/map/MapPins.h"
#include "modules/haulvane/contracts/roads/HazmatRoute.h"
#include "modules/haulvane/contracts/roads/LowBridge.h"
#include "modules/haulvane/contracts/roads/RailCrossing.h"
#include "modules/haulvane/contracts/roads/TruckNetworkSegment.h"
#include "modules/haulvane/contracts/roads/TruckParking.h"
#include "modules/haulvane/contracts/roads/WeighStation.h"
#include "modules/haulvane/contracts/zones/ZoneListing.h"
#include "modules/haulvane/contracts/zones/ZoneSaved.h"

// Map pins, road features, service areas and zones as the haulage wire carries them.
namespace modules::haulvane {
namespace {

// Used by the tests that read or write a value directly; the table test goes through Rewritten
// instead.
const base::wire::Context& MapWire() {
  return HaulvaneRelayJson::Default();
}

using test::Rewritten;

// Rows whose input has no bounds still expect this object of four zeros, not null. Records with a
// computed feature expect it twice, once on the record and once inside the feature. The text has
// no comma at either end, so the pieces around it must supply them.
constexpr const char* kZeroBounds = R"("bounds":{"west":0,"south":0,"east":0,"north":0})";

// A row's input is deliberately incomplete, out of order or contradictory, and its expected text
// is the full document. Names match by case: "Locode" is not taken as "locode", which stays null.
// A computed member in the input has no effect, so MapPins given "any":true without a single pin
// is written with "any":false.
TEST(HaulvaneMapWire, WrittenInTableOrderWithDefaultsAndComputedMembers) {
  struct Case {
    // A plain function pointer lets one table hold instantiations of Rewritten for unrelated
    // types, since they all take and return a string.
    const char* type;
    std::string (*rewrite)(const std::string&);
    std::string input;
    // Compared character by character, so moving or adding a member in a contract breaks its row.
    // Position counts too: LowBridge writes severity before its feature, HazmatRoute after it.
    std::string written;
  };
  // Held as std::string because two string literals cannot be joined with +. Adjacent literals
  // merge first, at compile time, and the + then splices the bounds between the merged pieces.
  const std::string bounds = kZeroBounds;
  // Rows that compute from numbers can be traced by hand. A clearance of 13.4 ft is 13 feet and
  // 0.4 * 12 = 4.8 inches, written as 13' 4", so inches are cut and not rounded up. That bridge
  // reads severity 0 but writes 2. Of three codes held by "Z", "" and nobody, heldCodes is 2,
  // because an empty holder still counts and only null does not. Raw literals marked with j
  // contain the characters )" in their text, which would end a plain R"( literal early.
  const Case cases[] = {
      {"PortPin", &Rewritten<PortPin>, R"({"Locode":"X"})",
       R"({"locode":null,"name":null,"latitude":0,"longitude":0,"placedBy":"terminals","caveat":null})"},
      {"PortPin by its locode", &Rewritten<PortPin>,
       R"({"placedBy":"locode","caveat":"x","longitude":-118.25,"latitude":33.75,"name":"LA","locode":"USLAX"})",
       R"({"locode":"USLAX","name":"LA","latitude":33.75,"longitude":-118.25,"placedBy":"locode",)"
       R"j("caveat":"placed by its UN/LOCODE point (the locality, about a kilometre)"})j"},
      {"PortPin placed by none", &Rewritten<PortPin>, R"({"placedBy":null})",
       R"({"locode":null,"name":null,"latitude":0,"longitude":0,"placedBy":null,"caveat":null})"},
      {"MapPins of notes", &Rewritten<MapPins>,
       R"({"ports":[],"terminals":[],"cities":[],"notes":["n"],"any":true})",
       R"({"ports":[],"terminals":[],"cities":[],"notes":["n"],"any":false})"},
      {"MapPins of one city", &Rewritten<MapPins>, R"({"cities":[{"placeGeoid":"0644000"}]})",
       R"({"ports":null,"terminals":null,"cities":[{"placeGeoid":"0644000","name":null,"state":null,"latitude":0,)"
       R"("longitude":0,"isCdp":false}],"notes":null,"any":true})"},
      {"RoadFeatureField", &Rewritten<RoadFeatureField>, R"({"label":"a","value":"b"})",
       R"({"label":"a","value":"b","mono":false})"},
      {"RoadFeature", &Rewritten<RoadFeature>, R"({"severity":2,"kind":"bridge"})",
       R"({"id":null,"kind":"bridge","label":null,"fields":null,"severity":2,)" + bounds +
           R"(,"geometryJson":null})"},
      {"RailCrossing with a stale feature", &Rewritten<RailCrossing>,
       R"({"feature":{"kind":"x","fields":[{}]},"id":"R1","crossingId":"028K","open":true,"public":null})",
       R"({"id":"R1","crossingId":"028K","open":true,"public":null,"warningDevice":null,"railroad":null,"street":null,)" +
           bounds +
           R"(,"geometryJson":null,"feature":{"id":"R1","kind":"rail_crossing","label":"Crossing 028K","fields":[)"
           R"({"label":"Status","value":"open","mono":false},{"label":"Crossing","value":"028K","mono":true}],)"
           R"("severity":0,)" +
           bounds + R"(,"geometryJson":null}})"},
      {"TruckParking of 12", &Rewritten<TruckParking>, R"({"id":"P","spaces":12,"name":""})",
       R"({"id":"P","name":"","highwayRoute":null,"milePost":null,"spaces":12,)" + bounds +
           R"(,"geometryJson":null,"feature":{"id":"P","kind":"truck_parking","label":"","fields":[)"
           R"({"label":"Spaces","value":"12","mono":false}],"severity":0,)" +
           bounds + R"(,"geometryJson":null}})"},
      {"TruckNetworkSegment", &Rewritten<TruckNetworkSegment>, R"({"designation":1,"id":"N"})",
       R"({"id":"N","designation":1,"route":null,"localName":null,"designationLabel":null,)" + bounds +
           R"(,"geometryJson":null,"feature":{"id":"N","kind":"truck_network","label":"N","fields":[)"
           R"({"label":"Network","value":"state reported","mono":false}],"severity":0,)" +
           bounds + R"(,"geometryJson":null}})"},
      {"WeighStation", &Rewritten<WeighStation>, R"({"kind":1})",
       R"({"id":null,"kind":1,"name":null,"roadway":null,"direction":null,"stationType":null,)" + bounds +
           R"(,"geometryJson":null,"feature":{"id":null,"kind":"weigh_station","label":null,"fields":[)"
           R"({"label":"Kind","value":"enforcement","mono":false}],"severity":0,)" +
           bounds + R"(,"geometryJson":null}})"},
      {"LowBridge", &Rewritten<LowBridge>,
       R"({"id":"B","structureNumber":"S1","clearanceUnderFt":13.4,"severity":0,"feature":null})",
       R"({"id":"B","structureNumber":"S1","route":null,"featureIntersected":null,"facilityCarried":null,)"
       R"("clearanceUnderFt":13.4,"posting":null,)" +
           bounds +
           R"(,"geometryJson":null,"severity":2,"feature":{"id":"B","kind":"bridge","label":"S1","fields":[)"
           R"j({"label":"Clearance","value":"13\u0027 4\u0022 (13.40 ft)","mono":false},)j"
           R"({"label":"Structure","value":"S1","mono":true}],"severity":2,)" +
           bounds + R"(,"geometryJson":null}})"},
      {"HazmatRoute", &Rewritten<HazmatRoute>, R"({"designation":1,"classes":["1.1","2"],"routeId":"R"})",
       R"({"id":null,"routeId":"R","designation":1,"classes":["1.1","2"],"routeName":null,"restrictionText":null,)"
       R"("jurisdiction":null,)" +
           bounds +
           R"(,"geometryJson":null,"feature":{"id":null,"kind":"hazmat","label":"Hazmat route R","fields":[)"
           R"({"label":"Designation","value":"restricted","mono":false},{"label":"Classes","value":"1.1, 2",)"
           R"("mono":true}],"severity":2,)" +
           bounds + R"(,"geometryJson":null},"severity":2})"},
      {"ServiceAreaRule", &Rewritten<ServiceAreaRule>,
       R"({"kind":4,"key":"0644000","label":"Los Angeles, CA"})",
       R"({"kind":4,"key":"0644000","label":"Los Angeles, CA","miles":null,"anchor":"","anchorKind":"",)"
       R"("addedAt":null,"addedBy":"","id":"exclude:0644000","what":"Los Angeles, CA",)"
       R"("reason":"added individually"})"},
      {"ServiceAreaRule of a null anchor", &Rewritten<ServiceAreaRule>,
       R"({"kind":2,"key":"K","miles":25,"anchor":null,"id":"x","what":"y","reason":"z"})",
       R"({"kind":2,"key":"K","label":null,"miles":25,"anchor":null,"anchorKind":"","addedAt":null,"addedBy":"",)"
       R"("id":"radius:K","what":"25 mi of ","reason":"25 mi of "})"},
      {"ServiceAreaAnchor with one coordinate", &Rewritten<ServiceAreaAnchor>,
       R"({"latitude":33.5,"isPlaced":true})",
       R"({"kind":null,"id":null,"label":null,"latitude":33.5,"longitude":null,"isPlaced":false})"},
      {"ServiceAreaListing", &Rewritten<ServiceAreaListing>,
       R"({"rules":[{"kind":0},{"kind":1}],"cities":[{"reasons":[]}],"excluded":[],"note":""})",
       R"({"rules":[{"kind":0,"key":null,"label":null,"miles":null,"anchor":"","anchorKind":"","addedAt":null,)"
       R"("addedBy":"","id":"market:","what":"","reason":" CBSA"},{"kind":1,"key":null,"label":null,"miles":null,)"
       R"("anchor":"","anchorKind":"","addedAt":null,"addedBy":"","id":"county:","what":"","reason":""}],)"
       R"("cities":[{"city":null,"reasons":[]}],"excluded":[],"note":"","excludedReasons":null,)"
       R"("footer":"1 city in your service area \u00B7 2 rules"})"},
      {"ServiceAreaListing of null lists", &Rewritten<ServiceAreaListing>,
       R"({"excludedReasons":{"k":["closed"]}})",
       R"({"rules":null,"cities":null,"excluded":null,"note":null,"excludedReasons":{"k":["closed"]},)"
       R"("footer":"0 cities in your service area \u00B7 0 rules"})"},
      {"ServiceAreaPreview", &Rewritten<ServiceAreaPreview>,
       R"({"adds":1,"alreadyInside":3,"stayExcluded":2})",
       R"({"adds":1,"alreadyInside":3,"stayExcluded":2,"refusal":null,)"
       R"("text":"Adds 1 city \u00B7 3 already inside \u00B7 2 stay excluded"})"},
      {"ServiceAreaCity", &Rewritten<ServiceAreaCity>, R"({"name":"Oakland","state":"CA"})",
       R"({"placeGeoid":null,"name":"Oakland","state":"CA","county":null,"countyGeoid":null,"cbsa":null,)"
       R"("cbsaTitle":null,"latitude":0,"longitude":0,"isCdp":false,"locode":null,"label":"Oakland, CA"})"},
      {"CityView", &Rewritten<CityView>,
       R"({"reasons":["added individually"],"codes":[{"postalCode":"1","heldBy":"Z"},{"postalCode":"2","heldBy":""},)"
       R"({"postalCode":"3"}],"heldCodes":99,"onlyByItsOwnRule":false})",
       R"({"city":null,"reasons":["added individually"],"excluded":false,"codes":[{"postalCode":"1","heldBy":"Z"},)"
       R"({"postalCode":"2","heldBy":""},{"postalCode":"3","heldBy":null}],"heldCodes":2,"onlyByItsOwnRule":true})"},
      {"CityView without codes", &Rewritten<CityView>, R"({"codes":null,"heldCodes":99})",
       R"({"city":null,"reasons":null,"excluded":false,"codes":null,"heldCodes":0,"onlyByItsOwnRule":false})"},
      {"CityListing", &Rewritten<CityListing>, R"({"rows":[],"inside":3,"rules":1})",
       R"({"rows":[],"inside":3,"rules":1,"edition":null,"note":null})"},
      {"Zone", &Rewritten<Zone>, R"({"id":"Z1","name":"Harbor"})",
       R"({"id":"Z1","name":"Harbor","kind":0,"linkedPlaceId":null,"created":null,"basis":"","isFallback":false})"},
      {"Zone claiming to be the fallback", &Rewritten<Zone>,
       R"({"id":"F","name":"All","kind":0,"isFallback":true})",
       R"({"id":"F","name":"All","kind":0,"linkedPlaceId":null,"created":null,"basis":"","isFallback":false})"},
      {"Zone, the fallback", &Rewritten<Zone>, R"({"kind":2,"created":"2024-02-29","basis":null})",
       R"({"id":null,"name":null,"kind":2,"linkedPlaceId":null,"created":"2024-02-29","basis":null,"isFallback":true})"},
      {"ZoneRow", &Rewritten<ZoneRow>,
       R"({"codes":[{"validFrom":"2024-01-01"},{"validFrom":"2024-01-01","validTo":"2024-06-30"},)"
       R"({"validFrom":"2024-01-01"}],"lanes":2,"openCodes":0})",
       R"({"zone":null,"codes":[{"zoneId":null,"postalCode":null,"validFrom":"2024-01-01","validTo":null,)"
       R"("isOpen":true},{"zoneId":null,"postalCode":null,"validFrom":"2024-01-01","validTo":"2024-06-30",)"
       R"("isOpen":false},{"zoneId":null,"postalCode":null,"validFrom":"2024-01-01","validTo":null,"isOpen":true}],)"
       R"("lanes":2,"openCodes":3})"},
      {"ZoneRow without codes", &Rewritten<ZoneRow>, R"({"codes":null})",
       R"({"zone":null,"codes":null,"lanes":0,"openCodes":0})"},
      {"ZoneSaved", &Rewritten<ZoneSaved>, "{}", R"({"zone":null,"refusal":null})"},
      {"ZoneListing", &Rewritten<ZoneListing>, R"({"overlappingCodes":["90001"],"heldCodes":7})",
       R"({"rows":null,"heldCodes":7,"overlappingCodes":["90001"]})"},
  };
  // EXPECT lets the loop go on after a mismatch, so one run reports every broken row, each
  // labelled by its type text.
  for (const Case& c : cases) EXPECT_EQ(c.rewrite(c.input), c.written) << c.type;
}

// A missing coordinate and a null one differ: the table shows that a pin without latitude gets 0,
// while an explicit null makes the read throw.
TEST(HaulvaneMapWire, RefusesNullCoordinatesOfPins) {
  // The last entry shows that a number in quotes is not converted either.
  const char* refused[] = {R"({"latitude":null})", R"({"longitude":null})", R"({"latitude":"1"})"};
  for (const char* json : refused) {
    EXPECT_THROW(MapWire().Deserialize<PortPin>(json), base::JsonException) << json;
    // TerminalPin has no row in the table; here it must refuse the same three documents as
    // PortPin.
    EXPECT_THROW(MapWire().Deserialize<TerminalPin>(json), base::JsonException) << json;
  }
  // Bounds follow the same rule as the coordinates: leaving them out gives zeros, but null is
  // refused.
  EXPECT_THROW(MapWire().Deserialize<LowBridge>(R"({"bounds":null})"), base::JsonException);
  // The anchor's coordinates do take null.
  EXPECT_EQ(MapWire().Deserialize<ServiceAreaAnchor>(R"({"latitude":null,"longitude":1})").Latitude,
            std::nullopt);
}

TEST(HaulvaneMapWire, ValuesTravelUnchanged) {
  // Geometry is itself JSON, but it travels as a string member and not as a nested object.
  const char* geometry = R"({"type":"LineString","coordinates":[[-118.2,33.7],[-118.3,33.8]]})";
  // Designated initializers must follow the declaration order of the members, so reordering
  // RailCrossing can stop this line from compiling.
  RailCrossing crossing{.Id = "R1", .CrossingId = "028K", .Public = true, .GeometryJson = geometry};
  const std::string written = MapWire().Serialize(crossing);
  EXPECT_NE(written.find(R"("geometryJson":"{\u0022type\u0022:\u0022LineString\u0022,)"), std::string::npos)
      << written;
  // Comparing the whole object also covers members left unset above, which must come back as they
  // were.
  EXPECT_EQ(MapWire().Deserialize<RailCrossing>(written), crossing);
  // Checked on its own against the source text, so the result does not depend on what the equality
  // of RailCrossing compares.
  EXPECT_EQ(MapWire().Deserialize<RailCrossing>(written).GeometryJson, geometry);
  // The table only shows that an enum number goes in and comes out the same. These lines tie the
  // numbers to their names, so renumbering an enum fails here even where the table would still
  // pass.
  EXPECT_EQ(MapWire().Deserialize<RoadFeature>(R"({"severity":2})").Severity, RoadSeverity::Fail);
  EXPECT_EQ(MapWire().Deserialize<TruckNetworkSegment>(R"({"designation":1})").Designation,
            TruckNetworkDesignation::StateReported);
  EXPECT_EQ(MapWire().Deserialize<WeighStation>(R"({"kind":1})").Kind, WeighStationKind::Enforcement);
  EXPECT_EQ(MapWire().Deserialize<ServiceAreaRule>(R"({"kind":4})").Kind, ServiceAreaRuleKind::Exclude);
  // The table covers only the default of false, so this reads the other value.
  EXPECT_TRUE(MapWire().Deserialize<RoadFeatureField>(R"({"mono":true})").Mono);
  // An unknown count of spaces is allowed to be null, unlike a pin's coordinates.
  EXPECT_EQ(MapWire().Deserialize<TruckParking>(R"({"spaces":null})").Spaces, std::nullopt);

  // The location and the pin below are separate types given the same six values. Their texts must
  // be identical, so a member added, renamed or moved in one has to change in the other as well.
  const CityLocation location{.PlaceGeoid = "0653000",
                              .Name = "Oakland",
                              .State = "CA",
                              .Latitude = 37.8,
                              .Longitude = -122.27,
                              .IsCdp = false};
  const CityPin pin{.PlaceGeoid = "0653000",
                    .Name = "Oakland",
                    .State = "CA",
                    .Latitude = 37.8,
                    .Longitude = -122.27,
                    .IsCdp = false};
  EXPECT_EQ(MapWire().Serialize(location), MapWire().Serialize(pin));
  using Locations = base::wire::Map<std::optional<CityLocation>>;
  // A map that is present but empty is written as {} and not as null.
  EXPECT_EQ(MapWire().Serialize(base::wire::MakeMap<std::optional<CityLocation>>({})), "{}");
  // Splices the location written above in as the value of one key, which gives {"0653000":{...}}.
  const auto located =
      MapWire().Deserialize<Locations>(R"({"0653000":)" + MapWire().Serialize(location) + "}");
  // ASSERT stops the test here, because front() on an empty map would be undefined behaviour.
  ASSERT_EQ(located->size(), 1u);
  // The mapped value is optional, and an empty optional never equals a location, so this also
  // proves that the entry was not read as null.
  EXPECT_EQ(located->front().second, location);

  // Only two members are set. The short document read below names the same two, so the defaults of
  // the struct and the defaults of the read must agree, for example kind 0 and an empty basis.
  const Zone zone{.Id = "Z1", .Name = "Harbor"};
  EXPECT_EQ(MapWire().Deserialize<Zone>(MapWire().Serialize(zone)), zone);
  EXPECT_EQ(MapWire().Deserialize<Zone>(R"({"id":"Z1","name":"Harbor"})"), zone);
  const CityCode code = MapWire().Deserialize<CityCode>(R"({"postalCode":"90001"})");
  // An absent holder must be null and not empty text, because the CityView row in the table counts
  // "" as held.
  EXPECT_EQ(code.HeldBy, std::nullopt);
  EXPECT_EQ(MapWire().Deserialize<CityListing>("{}").Note, std::nullopt);
}

TEST(MapPins, AnyAndTheSharedEmptyValue) {
  // Bound by reference, since a copy would make the address check below fail.
  const MapPins& empty = MapPins::Empty();
  // Both calls must return the same object, not just equal ones.
  EXPECT_EQ(&empty, &MapPins::Empty());
  EXPECT_EQ(empty, MapPins::Empty());
  // The list members can be null, and the checks below follow them, so the test stops here if one
  // is missing.
  ASSERT_TRUE(empty.Ports && empty.Terminals && empty.Cities && empty.Notes);
  EXPECT_TRUE(empty.Ports->empty() && empty.Terminals->empty() && empty.Cities->empty() &&
              empty.Notes->empty());
  EXPECT_FALSE(empty.Any());
  // Changes are made to a copy, and whole lists are replaced, so the shared empty value keeps its
  // own.
  MapPins pins = empty;
  // Notes are not pins: a message alone leaves Any() false, while one city is enough to make it
  // true.
  pins.Notes = base::wire::MakeList<base::wire::NullableText>({"No ports yet."});
  EXPECT_FALSE(pins.Any());
  pins.Cities = base::wire::MakeList<std::optional<CityPin>>({CityPin{.Name = "Oakland"}});
  EXPECT_TRUE(pins.Any());
  // Default-made MapPins have null lists, unlike Empty(), and Any() has to cope with both.
  EXPECT_FALSE(MapPins{}.Any());

  struct Case {
    base::wire::NullableText placedBy;
    base::wire::NullableText caveat;
  };
  // The match is exact: "Locode" with a capital gets no caveat, and neither do "terminals" or
  // null.
  const Case cases[] = {
      {"locode", "placed by its UN/LOCODE point (the locality, about a kilometre)"},
      {"city", "placed by its city's point, not the port"},
      {"Locode", std::nullopt},
      {"terminals", std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PortPin{.PlacedBy = c.placedBy}.Caveat(), c.caveat) << base::wire::TextOf(c.placedBy);
  // The member's own default, which is also what a document without placedBy gets. An explicit
  // null stays null, as the table shows.
  EXPECT_EQ(PortPin{}.PlacedBy, "terminals");
}

}  // namespace
}  // namespace modules::haulvane
