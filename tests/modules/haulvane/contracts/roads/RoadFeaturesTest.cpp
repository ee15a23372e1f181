/*
 * Checks how road records, from low bridges to weigh stations, turn themselves into a map feature
 * with a label, a list of card rows and a severity. Each test fills a record, calls Feature() and
 * compares the rows as flat text, then clears or blanks members of the same record and derives
 * again, so later expectations depend on the earlier edits. Two rules recur: a row needs a value
 * with something visible in it, while a label moves on to its next source only when the current
 * one is null. The clearance tests pin the thresholds and the feet-and-inches text that the bridge
 * card relies on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "base/wire/Types.h"
#include "modules/haulvane/contracts/roads/Clearance.h"
#include "modules/haulvane/contracts/roads/HazmatRoute.h"
#include "modules/haulvane/contracts/roads/LowBridge.h"
#include "modules/haulvane/contracts/roads/RailCrossing.h"
#include "modules/haulvane/contracts/roads/TruckNetworkSegment.h"
#include "modules/haulvane/contracts/roads/TruckParking.h"
#include "modules/haulvane/contracts/roads/WeighStation.h"

namespace modules::haulvane {
namespace {

using base::wire::NullableText;

// A card as "Label=value" lines, "*" after a monospaced value.
std::vector<std::string> Card(const RoadFeature& feature) {
  // Fields and its entries are dereferenced unchecked, so this helper suits only features whose
  // list is present. Row order is kept, which makes the comparisons below check order as well as
  // content.
  std::vector<std::string> rows;
  for (const auto& field : *feature.Fields)
    rows.push_back(base::wire::TextOf(field->Label) + "=" + base::wire::TextOf(field->Value) +
                   (field->Mono ? "*" : ""));
  return rows;
}

using Rows = std::vector<std::string>;

// Grading compares the raw feet: under 13.5 fails, from 13.5 up to but excluding 14 warns, and 14
// or more carries no severity. NaN ends up with no severity, while a negative height fails like
// any other low one.
TEST(Clearance, GradesAndWritesFeetAndInches) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double feet;
    RoadSeverity grade;
  };
  for (const Case& c :
       {Case{13.49, RoadSeverity::Fail}, Case{13.5, RoadSeverity::Warn}, Case{13.99, RoadSeverity::Warn},
        Case{14.0, RoadSeverity::None}, Case{-1, RoadSeverity::Fail}, Case{nan, RoadSeverity::None},
        Case{13.99999999, RoadSeverity::Warn}})
    EXPECT_EQ(Clearance::Grade(c.feet), c.grade) << c.feet;
  struct Text {
    double feet;
    const char* text;
  };
  // The text works in whole inches, cut down after rounding to six decimals. 13.99 ft is 167.88
  // in, so 167 in, or 13' 11". 13.9999999 ft is 167.9999988 in, which rounds to 167.999999 and
  // still cuts to 167. The clamped case is 2147483647 in, which is 178956970 ft and 7 in. Text and
  // grade can therefore differ: 13.99999999 reads 14' 0" yet still warns.
  for (const Text& c : {Text{13.5, "13' 6\""}, Text{14, "14' 0\""}, Text{13.99, "13' 11\""},
                        Text{13.99999999, "14' 0\""},  // 168.0 inches at six decimals
                        Text{13.9999999, "13' 11\""}, Text{1e12, "178956970' 7\""},  // clamped to 32 bits
                        Text{nan, "0' 0\""}, Text{0, "0' 0\""}})
    EXPECT_EQ(Clearance::FeetAndInches(c.feet), c.text) << c.feet;
}

// Every text member is filled, so a test can blank one at a time and see exactly which row or
// label changes. Only the clearance varies between callers.
LowBridge Bridge(double feet) {
  return LowBridge{.Id = "B1",
                   .StructureNumber = "S-77",
                   .Route = "I-5",
                   .FeatureIntersected = "Rail",
                   .FacilityCarried = "Main St",
                   .ClearanceUnderFt = feet,
                   .Posting = "13-6",
                   .Bounds = {1, 2, 3, 4},
                   .GeometryJson = R"({"type":"Point"})"};
}

TEST(LowBridge, CardLabelAndSeverity) {
  const RoadFeature feature = Bridge(13.5).Feature();
  EXPECT_EQ(feature.Id, "B1");
  EXPECT_EQ(feature.Kind, "bridge");
  EXPECT_EQ(feature.Label, "Main St");
  // The clearance row gives the height twice, as feet and inches and as feet with two decimals.
  // Only the structure number is monospaced.
  EXPECT_EQ(Card(feature), (Rows{"Clearance=13' 6\" (13.50 ft)", "Under=Rail", "Route=I-5", "Structure=S-77*",
                                 "Posting=13-6"}));
  EXPECT_EQ(feature.Severity, RoadSeverity::Warn);
  EXPECT_EQ(feature.Bounds, (application::GeoBounds{1, 2, 3, 4}));
  EXPECT_EQ(feature.GeometryJson, R"({"type":"Point"})");
  EXPECT_EQ(Bridge(13.4).Severity(), RoadSeverity::Fail);
  // The text form shows the computed members after the stored ones, the feature nested.
  const std::string text = Bridge(13.5).ToString();
  // The searched text spans the last stored member and the first computed ones, so it checks their
  // order as well as their presence.
  EXPECT_NE(text.find("GeometryJson = {\"type\":\"Point\"}, Severity = Warn, Feature = RoadFeature { Id = B1"),
            std::string::npos)
      << text;
  EXPECT_EQ(Bridge(14).Feature().Severity, RoadSeverity::None);

  LowBridge bridge = Bridge(13.5);
  // The label prefers the facility carried and then the structure number. An empty facility still
  // wins and leaves the label blank.
  bridge.FacilityCarried.reset();
  EXPECT_EQ(bridge.Feature().Label, "S-77");  // only null falls through
  bridge.FacilityCarried = "";
  EXPECT_EQ(bridge.Feature().Label, "");
  bridge.Posting = "   ";
  EXPECT_EQ(Card(bridge.Feature()),
            (Rows{"Clearance=13' 6\" (13.50 ft)", "Under=Rail", "Route=I-5", "Structure=S-77*"}));
  // Rows are stricter than labels: a null route and an empty crossed feature both lose their row.
  // Clearance is a number, so its row survives to the end.
  bridge.Route.reset();
  bridge.FeatureIntersected = "";
  EXPECT_EQ(Card(bridge.Feature()), (Rows{"Clearance=13' 6\" (13.50 ft)", "Structure=S-77*"}));
  bridge.StructureNumber = " ";
  EXPECT_EQ(Card(bridge.Feature()), (Rows{"Clearance=13' 6\" (13.50 ft)"}));
}

// A value that is null, empty or made only of white space drops its row, and the no-break space in
// row E counts as white space. A kept value is not trimmed, as " y " shows. With no input rows the
// result is an empty list, not null.
TEST(LowBridge, FieldsKeepRowsWithSomethingToShow) {
  const RoadFeatureRow rows[] = {{"A", "x"},   {"B", std::nullopt}, {"C", ""},
                                 {"D", " \t"}, {"E", "\xC2\xA0"},   {"F", " y ", true}};
  const auto fields = LowBridge::Fields(rows);
  ASSERT_EQ(fields->size(), 2u);
  EXPECT_EQ((*fields)[0], (RoadFeatureField{.Label = "A", .Value = "x", .Mono = false}));
  EXPECT_EQ((*fields)[1], (RoadFeatureField{.Label = "F", .Value = " y ", .Mono = true}));
  EXPECT_TRUE(LowBridge::Fields({})->empty());
}

// Without a route name the label is built from the route id. The restriction text is set here but
// yields no row, and the restricted designation is what makes the severity Fail.
TEST(HazmatRoute, CardLabelAndSeverity) {
  HazmatRoute route{.Id = "H1",
                    .RouteId = "R9",
                    .Designation = HazmatDesignation::Restricted,
                    .Classes = base::wire::MakeList<NullableText>({"A", "B"}),
                    .RouteName = std::nullopt,
                    .RestrictionText = "No class A",
                    .Jurisdiction = "CA"};
  RoadFeature feature = route.Feature();
  EXPECT_EQ(feature.Kind, "hazmat");
  EXPECT_EQ(feature.Label, "Hazmat route R9");
  EXPECT_EQ(Card(feature), (Rows{"Designation=restricted", "Classes=A, B*", "Jurisdiction=CA"}));
  EXPECT_EQ(feature.Severity, RoadSeverity::Fail);
  EXPECT_EQ(route.Severity(), RoadSeverity::Fail);

  // An empty name is not null, so it replaces the "Hazmat route" label with a blank one.
  route.RouteName = "";
  route.Designation = HazmatDesignation::Preferred;
  route.Classes = base::wire::EmptyList<NullableText>();
  route.Jurisdiction = "  ";
  feature = route.Feature();
  EXPECT_EQ(feature.Label, "");
  EXPECT_EQ(Card(feature), (Rows{"Designation=preferred"}));
  EXPECT_EQ(feature.Severity, RoadSeverity::None);
  route.Classes = nullptr;  // arrived null: no "Classes" row either
  // A designation outside the enum is written as its number, so the row stays.
  route.Designation = static_cast<HazmatDesignation>(9);
  route.RouteId.reset();
  EXPECT_EQ(Card(route.Feature()), (Rows{"Designation=9"}));
  // With name and route id both null, the label keeps its fixed prefix and the trailing space.
  route.RouteName.reset();
  EXPECT_EQ(route.Feature().Label, "Hazmat route ");
}

TEST(RoadLayers, EachDerivesItsCard) {
  TruckNetworkSegment segment{.Id = "N1",
                              .Designation = TruckNetworkDesignation::StateReported,
                              .Route = std::nullopt,
                              .LocalName = "Harbor Blvd",
                              .DesignationLabel = "STAA"};
  EXPECT_EQ(segment.Feature().Kind, "truck_network");
  EXPECT_EQ(segment.Feature().Label, "Harbor Blvd");
  EXPECT_EQ(Card(segment.Feature()), (Rows{"Network=state reported", "Name=Harbor Blvd", "Basis=STAA"}));
  // With both the route and the local name null, the segment's label comes down to its id, and the
  // "Name" row goes.
  segment.LocalName.reset();
  segment.Designation = TruckNetworkDesignation::NationalNetwork;
  EXPECT_EQ(segment.Feature().Label, "N1");
  EXPECT_EQ(Card(segment.Feature()), (Rows{"Network=national network", "Basis=STAA"}));

  RailCrossing crossing{
      .Id = "X1", .CrossingId = "028123K", .Open = false, .Public = false, .Street = std::nullopt};
  EXPECT_EQ(crossing.Feature().Kind, "rail_crossing");
  EXPECT_EQ(crossing.Feature().Label, "Crossing 028123K");
  EXPECT_EQ(Card(crossing.Feature()), (Rows{"Status=closed", "Type=private", "Crossing=028123K*"}));
  // Public has three states: false gives "private", true gives "public", and null drops the "Type"
  // row. Setting the street changes the label but adds no row.
  crossing.Open = true;
  crossing.Public.reset();
  crossing.WarningDevice = "Gates";
  crossing.Railroad = "UP";
  crossing.Street = "Alameda St";
  EXPECT_EQ(crossing.Feature().Label, "Alameda St");
  EXPECT_EQ(Card(crossing.Feature()),
            (Rows{"Status=open", "Warning=Gates", "Railroad=UP", "Crossing=028123K*"}));
  crossing.Public = true;
  // The type row returns directly after the status, ahead of the warning device.
  EXPECT_EQ(Card(crossing.Feature())[1], "Type=public");

  // Zero spaces is a known count and keeps its row; only a null count removes it. The label tries
  // the name, then the highway, then a fixed text.
  TruckParking parking{.Id = "P1", .Spaces = 0};
  EXPECT_EQ(parking.Feature().Kind, "truck_parking");
  EXPECT_EQ(parking.Feature().Label, "Truck parking");
  EXPECT_EQ(Card(parking.Feature()), (Rows{"Spaces=0"}));
  parking.Spaces.reset();
  parking.HighwayRoute = "I-710";
  parking.MilePost = "12.4";
  EXPECT_EQ(parking.Feature().Label, "I-710");
  EXPECT_EQ(Card(parking.Feature()), (Rows{"Highway=I-710", "Mile post=12.4"}));
  parking.Name = "Rest area";
  EXPECT_EQ(parking.Feature().Label, "Rest area");

  WeighStation station{
      .Id = "W1", .Kind = WeighStationKind::Enforcement, .Direction = "N", .StationType = "Fixed"};
  EXPECT_EQ(station.Feature().Kind, "weigh_station");
  EXPECT_EQ(station.Feature().Label, "W1");
  EXPECT_EQ(Card(station.Feature()), (Rows{"Kind=enforcement", "Direction=N", "Type=Fixed"}));
  // Unlike the hazmat designation, a kind outside the enum is not written as a number here but
  // reads "weigh-in-motion".
  station.Kind = static_cast<WeighStationKind>(5);
  station.Roadway = "SR-60";
  EXPECT_EQ(station.Feature().Label, "SR-60");
  EXPECT_EQ(Card(station.Feature()),
            (Rows{"Kind=weigh-in-motion", "Roadway=SR-60", "Direction=N", "Type=Fixed"}));
  // These four layers are informational: none of the states reached above gives them a severity.
  for (const RoadFeature& feature :
       {segment.Feature(), crossing.Feature(), parking.Feature(), station.Feature()})
    EXPECT_EQ(feature.Severity, RoadSeverity::None) << *feature.Kind;
}

}  // namespace
}  // namespace modules::haulvane
