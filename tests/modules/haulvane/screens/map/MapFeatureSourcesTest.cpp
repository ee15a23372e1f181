/*
 * Runs the map's feature sources against the fake port and checks both sides: the features that
 * come out and the calls that went in. A test fills the port with rows, fetches through a source
 * over one fixed viewport, waits for the result, and then looks at ids, labels, fields and styles
 * or at the port's call log. googletest builds a new fixture for each test, so the port starts out
 * empty every time. A few tests call the builder or the property reader directly, without a
 * source.
 */
#include <gtest/gtest.h>

#include <limits>

#include "FakeMapQueries.h"
#include "base/Exceptions.h"
#include "base/JsonException.h"
#include "modules/haulvane/screens/map/BuildingFeatures.h"
#include "modules/haulvane/screens/map/CountyFeatures.h"
#include "modules/haulvane/screens/map/MapFeatureBuilder.h"
#include "modules/haulvane/screens/map/PostalCodeFeatures.h"
#include "modules/haulvane/screens/map/RoadLayerFeatures.h"
#include "modules/haulvane/screens/map/StateFeatures.h"
#include "modules/haulvane/screens/map/StreetSceneSource.h"
#include "modules/haulvane/screens/map/TigerRoadFeatures.h"
#include "modules/haulvane/screens/map/WaterFeatures.h"
#include "modules/haulvane/screens/map/ZoneCellFeatures.h"
#include "modules/haulvane/screens/map/ZoneEditCells.h"

namespace modules::haulvane {
namespace {

using haulvane_map_test::FakeMapQueries;
using haulvane_map_test::Geometry;
using haulvane_map_test::SquareJson;
using haulvane_map_test::SquareRing;
using tirsane::maps::GeoBounds;
using tirsane::maps::MapFeatures;
using tirsane::maps::MapField;
using tirsane::maps::PolygonFeature;

// The order is west, south, east, north.
const GeoBounds AroundDallas{-97.5, 32.5, -96.5, 33.5};

class MapSources : public ::testing::Test {
 protected:
  // Builds a new source for every fetch, so nothing a source remembers carries over to the next
  // one. Result() blocks, so a held buildings answer would need another thread to release it.
  template <class Source, class... Args>
  MapFeatures Fetch(double zoom, Args&&... args) {
    auto source = std::make_shared<Source>(port, std::forward<Args>(args)...);
    return source->FeaturesInAsync(AroundDallas, zoom, {}).Result();
  }
  // at() and the reference cast both throw, so a missing feature or one of another shape fails the
  // test instead of reading bad memory. The reference is good only while the features list lives.
  static const PolygonFeature& Polygon(const MapFeatures& features, std::size_t i) {
    return dynamic_cast<const PolygonFeature&>(*features.at(i));
  }

  std::shared_ptr<FakeMapQueries> port = std::make_shared<FakeMapQueries>();
};

// 8.999 would round to 9, so its empty answer shows that the raw zoom is compared. The single
// logged call shows that the closed gate did not reach the port.
TEST_F(MapSources, ZoomGatesCompareTheUnroundedZoomAndSkipThePort) {
  port->Zctas = {Geometry("75201", SquareJson(32.7, -96.8, 0.01))};
  EXPECT_EQ(Fetch<PostalCodeFeatures>(9).size(), 1u);
  EXPECT_TRUE(Fetch<PostalCodeFeatures>(8.999).empty());
  EXPECT_EQ(port->CallsOf("Zctas"), 1);

  // Open is the zoom at which the class is first asked for, and Shut lies just below it yet rounds
  // to the same whole number.
  struct Gate {
    const char* Class;
    double Open, Shut;
  } roads[] = {{"primary", 7, 6.99}, {"secondary", 10, 9.99}, {"local", 13, 12.99}};
  for (const Gate& gate : roads) {
    // The log grows over the whole loop, so each round compares with its own starting count.
    const int before = port->CallsOf("Roads");
    Fetch<TigerRoadFeatures>(gate.Shut, gate.Class, TigerRoadFeatures::StyleFor(gate.Class));
    EXPECT_EQ(port->CallsOf("Roads"), before) << gate.Class;
    Fetch<TigerRoadFeatures>(gate.Open, gate.Class, TigerRoadFeatures::StyleFor(gate.Class));
    EXPECT_EQ(port->CallsOf("Roads"), before + 1) << gate.Class;
  }
  Fetch<BuildingFeatures>(14.99);
  Fetch<WaterFeatures>(8.99);
  // Counts cannot be negative, so a sum of zero means neither source asked.
  EXPECT_EQ(port->CallsOf("Buildings") + port->CallsOf("Water"), 0);
}

// Halves go to the even neighbour: 12.5 becomes 12, while 13.5 becomes 14. Values beyond the
// 32-bit range, such as 3e9 or infinity, stop at the largest integer, and NaN becomes 0.
TEST_F(MapSources, ZoomsReachThePortWholeWithHalvesToEvenAndTheViewportUnchanged) {
  struct Case {
    double Zoom;
    std::int32_t Sent;
  } cases[] = {{12.5, 12},
               {13.5, 14},
               {12.49, 12},
               {3e9, std::numeric_limits<std::int32_t>::max()},
               {std::numeric_limits<double>::infinity(), std::numeric_limits<std::int32_t>::max()},
               {std::numeric_limits<double>::quiet_NaN(), 0}};
  for (const Case& c : cases) EXPECT_EQ(MapFeatureBuilder::WholeZoom(c.Zoom), c.Sent) << c.Zoom;
  Fetch<StateFeatures>(13.5);
  const auto call = port->Calls().back();
  EXPECT_EQ(call.Zoom, 14);
  ASSERT_TRUE(call.Viewport);
  // The port has its own bounds type, so the values are carried across; four different numbers
  // would expose a swapped pair.
  EXPECT_EQ(*call.Viewport, (application::GeoBounds{-97.5, 32.5, -96.5, 33.5}));
}

TEST_F(MapSources, MultiPartRecordsNumberTheirPartsAndSinglePartsKeepTheId) {
  // Three separate squares, each 0.1 degrees wide and starting 0.2 further north, each wrapped as
  // a polygon of its own.
  const std::string three = R"({"type":"MultiPolygon","coordinates":[[)" + SquareRing(32, -97, 0.1) + "],[" +
                            SquareRing(32.2, -97, 0.1) + "],[" + SquareRing(32.4, -97, 0.1) + "]]}";
  port->Counties = {Geometry("X", three, {}, "Dallas"), Geometry("Y", SquareJson(33, -97, 0.1))};
  const auto features = Fetch<CountyFeatures>(8);
  // Three parts of X plus the single Y make four features. Parts are numbered from 1, and Y gets
  // no number because it has one part.
  ASSERT_EQ(features.size(), 4u);
  EXPECT_EQ(features[0]->Id(), "X#1");
  EXPECT_EQ(features[2]->Id(), "X#3");
  EXPECT_EQ(features[3]->Id(), "Y");
  EXPECT_EQ(features[0]->Label(), "Dallas County");
  // Without a name the label falls back to the id.
  EXPECT_EQ(features[3]->Label(), "Y County");
  EXPECT_FALSE(Polygon(features, 0).Style());

  RoadFeature road;
  road.Id = "R9";
  road.Kind = "bridge";
  road.Label = "Low bridge";
  road.Severity = RoadSeverity::Fail;
  // A multi-part type with only one part counts as single, so the id stays "R9" without "#1".
  road.GeometryJson = R"({"type":"MultiPoint","coordinates":[[-96.8,32.7]]})";
  port->RoadLayers["bridge"] = {road};
  auto points = Fetch<RoadLayerFeatures>(9, "bridge", nullptr, 9.0, tirsane::maps::PinShape::Dot,
                                         tirsane::maps::MapTone::StatusWarnText);
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0]->Id(), "R9");
  // The record's severity wins over the tone passed to the source, which was the warning tone.
  EXPECT_EQ(dynamic_cast<const tirsane::maps::PointFeature&>(*points[0]).Tone(),
            tirsane::maps::MapTone::StatusFail);
}

TEST_F(MapSources, ARoadFeatureOfOnePointAndOneLineKeepsTheRecordIdOnBoth) {
  RoadFeature road;
  road.Id = "W1";
  road.Kind = "weigh_station";
  road.Label = "I-35 scale";
  road.Fields = haulvane_map_test::Records(std::vector<RoadFeatureField>{{"Direction", "NB", true}});
  road.GeometryJson = R"({"type":"Point","coordinates":[-96.8,32.7]})";
  // The sequence is run to its end here, before the geometry of the same record is replaced below;
  // the builder works only when it is enumerated.
  auto point =
      MapFeatureBuilder::From(&road, tirsane::maps::PinShape::Square, tirsane::maps::MapTone::Text, nullptr)
          .ToVector();
  ASSERT_EQ(point.size(), 1u);
  road.GeometryJson = R"({"type":"LineString","coordinates":[[-96.8,32.7],[-96.7,32.8]]})";
  const auto dash = tirsane::maps::MakeDash({2, 3});
  auto line = MapFeatureBuilder::From(&road, tirsane::maps::PinShape::Square,
                                      tirsane::maps::MapTone::AccentText, dash)
                  .ToVector();
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(point[0]->Id(), "W1");
  EXPECT_EQ(line[0]->Id(), "W1");
  EXPECT_EQ(line[0]->Kind(), "weigh_station");
  // The record's field arrives with its label, value and flag unchanged.
  EXPECT_EQ(line[0]->Fields(), (std::vector<MapField>{{"Direction", "NB", true}}));
  const auto& style = *dynamic_cast<const tirsane::maps::LineFeature&>(*line[0]).Style();
  EXPECT_EQ(style.Stroke, tirsane::maps::MapTone::AccentText);
  EXPECT_FLOAT_EQ(style.Width, 1.6f);
  EXPECT_EQ(style.Dash, dash);
}

// Making a sequence with null arguments does not throw; the check comes when the sequence is run.
// Code that builds one and never reads it will not notice the mistake.
TEST_F(MapSources, BuilderSequencesAreLazyAboutTheirArguments) {
  auto polygons = MapFeatureBuilder::Polygons(nullptr, nullptr);
  auto from =
      MapFeatureBuilder::From(nullptr, tirsane::maps::PinShape::Dot, tirsane::maps::MapTone::None, nullptr);
  EXPECT_THROW((void)polygons.ToVector(), base::ArgumentNullException);
  EXPECT_THROW((void)from.ToVector(), base::ArgumentNullException);
  // Valid JSON with coordinates of the wrong shape, hence a format error rather than a JSON error.
  // The record is passed by address, so it must still exist when the sequence runs.
  const auto bad = Geometry("B", R"({"type":"Polygon","coordinates":"no"})");
  auto parsing =
      MapFeatureBuilder::Polygons(&bad, [](const std::string& id, std::vector<PolygonFeature::Ring> r) {
        return std::make_shared<PolygonFeature>(id, "x", std::move(r));
      });
  EXPECT_THROW((void)parsing.ToVector(), base::FormatException);
}

TEST_F(MapSources, StatesWaterAndBuildingsReadTheirPropertiesIntoTexts) {
  // Three inputs in turn: a code, an empty object, and no properties at all. A missing code drops
  // the separator from the tooltip and shows as a dash in the fields.
  port->States = {Geometry("48", SquareJson(32, -97, 1), R"({"state":"TX"})", "Texas"),
                  Geometry("40", SquareJson(34, -97, 1), "{}", "Oklahoma"),
                  Geometry("22", SquareJson(30, -92, 1))};
  auto states = Fetch<StateFeatures>(5);
  ASSERT_EQ(states.size(), 3u);
  EXPECT_EQ(states[0]->Tooltip(), "Texas · TX");
  EXPECT_EQ(states[0]->Fields()[1], (MapField{"Code", "TX", true}));
  EXPECT_EQ(states[1]->Tooltip(), "Oklahoma");
  EXPECT_EQ(states[1]->Fields()[1].Value, "—");
  EXPECT_EQ(states[2]->Label(), "22");
  // The label falls back to the id, but the name field does not: it shows that the name is
  // missing.
  EXPECT_EQ(states[2]->Fields()[0].Value, "—");

  // Without properties the kind reads "water" and there is no label, so the tooltip holds the kind
  // alone.
  port->Water = {Geometry("w", SquareJson(32.7, -96.9, 0.01)),
                 Geometry("l", SquareJson(32.8, -96.9, 0.01), R"({"name":"White Rock Lake","kind":"lake"})")};
  auto water = Fetch<WaterFeatures>(10);
  EXPECT_FALSE(water[0]->Label());
  EXPECT_EQ(water[0]->Tooltip(), "water");
  EXPECT_EQ(water[0]->Fields(), (std::vector<MapField>{{"Water", "—", false}, {"Kind", "water", false}}));
  EXPECT_EQ(water[1]->Tooltip(), "White Rock Lake · lake");

  // The first building has a city but no street address, so its tooltip joins just the city and
  // the height. The second has neither, and only the unknown height is left.
  port->Buildings = {
      Geometry("b1", SquareJson(32.78, -96.8, 0.0005), R"({"height_m":"12.5","city":"Dallas"})"),
      Geometry("b2", SquareJson(32.78, -96.81, 0.0005))};
  auto buildings = Fetch<BuildingFeatures>(16);
  EXPECT_EQ(buildings[0]->Tooltip(), "Dallas · 12.5 m");
  EXPECT_EQ(buildings[1]->Tooltip(), "height unknown");
  EXPECT_EQ(buildings[1]->Fields(),
            (std::vector<MapField>{
                {"Height", "height unknown", false}, {"Occupancy", "—", false}, {"Address", "—", false}}));
}

TEST_F(MapSources, PropertiesKeepValuesAsWrittenAndRefuseANonObjectRoot) {
  // The key "a" appears twice and the later value wins. Numbers and nested values keep their
  // written form, so 2.50 does not become 2.5 and the spaces inside the object stay.
  const auto props =
      BuildingFeatures::Properties(R"({"a":null,"b":2.50,"c":true,"d":{"x": [1, 2]},"a":"later"})");
  EXPECT_EQ(props.at("a"), "later");
  EXPECT_EQ(props.at("b"), "2.50");
  EXPECT_EQ(props.at("c"), "true");
  EXPECT_EQ(props.at("d"), R"({"x": [1, 2]})");
  // A null value leaves the key present with empty text; at() would throw if the key were missing.
  EXPECT_EQ(BuildingFeatures::Properties(R"({"a":null})").at("a"), "");
  // Blank text counts as no properties, while an array root or cut-off JSON throws.
  EXPECT_TRUE(BuildingFeatures::Properties("  ").empty());
  EXPECT_ANY_THROW(BuildingFeatures::Properties("[1]"));
  EXPECT_THROW(BuildingFeatures::Properties("{"), base::JsonException);
}

TEST_F(MapSources, ZoneCellsFollowTheHoldingsTableWholeAndHatchSharedCodes) {
  port->Zctas = {Geometry("75201", SquareJson(32.78, -96.8, 0.02)),
                 Geometry("75202", SquareJson(32.76, -96.8, 0.02)),
                 Geometry("75203", SquareJson(32.74, -96.8, 0.02))};
  auto cells = std::make_shared<ZoneCellFeatures>(port);
  // Until holdings are set there is nothing to draw, and the source does not even ask the port.
  EXPECT_TRUE(cells->FeaturesInAsync(AroundDallas, 12, {}).Result().empty());
  EXPECT_EQ(port->CallsOf("Zctas"), 0);

  // 75203 is left out of the table, so it gets no cell: three geometries come in and two features
  // go out.
  auto table = std::make_shared<ZoneHoldingsTable>();
  (*table)["75201"] = {{"z1", "Dallas"}, {"z2", "Plano"}};
  (*table)["75202"] = {{"z1", "Dallas"}};
  cells->SetHoldings(table);
  // The gate is at 8 and compares the raw zoom, so 7.99 is still closed.
  EXPECT_TRUE(cells->FeaturesInAsync(AroundDallas, 7.99, {}).Result().empty());
  auto features = cells->FeaturesInAsync(AroundDallas, 8, {}).Result();
  ASSERT_EQ(features.size(), 2u);
  const auto& shared = Polygon(features, 0);
  EXPECT_EQ(shared.Holders(), (std::vector<std::string>{"z1", "z2"}));
  // Two holders make the cell hatched; 75202, with one holder, is not.
  EXPECT_TRUE(shared.IsHatched(tirsane::maps::PolygonStyle::Default));
  EXPECT_EQ(shared.Tooltip(), "75201 · held by Dallas · Plano");
  // The same names are joined with a comma in the field but with a dot in the tooltip.
  EXPECT_EQ(shared.Fields()[1], (MapField{"Held by", "Dallas, Plano", false}));
  EXPECT_FALSE(Polygon(features, 1).IsHatched(tirsane::maps::PolygonStyle::Default));
}

TEST_F(MapSources, EditorCellsMarkTheZoneTheOthersAndTheFree) {
  // The four codes cover the four cases: 75201 is in this zone only, 75202 is in this zone and
  // Plano, 75203 belongs to others only, and 75204 is free.
  port->Zctas = {
      Geometry("75201", SquareJson(32.78, -96.8, 0.02)), Geometry("75202", SquareJson(32.76, -96.8, 0.02)),
      Geometry("75203", SquareJson(32.74, -96.8, 0.02)), Geometry("75204", SquareJson(32.72, -96.8, 0.02))};
  int asked = 0;
  // The callback supplies the codes being edited and counts how often it is asked. It captures a
  // local by reference, so the source must not outlive the test body.
  auto cells = std::make_shared<ZoneEditCells>(port, [&] {
    ++asked;
    return std::vector<std::string>{"75201", "75202"};
  });
  auto table = std::make_shared<ZoneHoldingsTable>();
  (*table)["75202"] = {{"z2", "Plano"}};
  (*table)["75203"] = {{"z2", "Plano"}, {"z3", "Irving"}};
  cells->SetHoldings(table);
  EXPECT_TRUE(cells->FeaturesInAsync(AroundDallas, 8.99, {}).Result().empty());
  // Below the gate the callback is not asked either.
  EXPECT_EQ(asked, 0);
  auto features = cells->FeaturesInAsync(AroundDallas, 9, {}).Result();
  // Asked once for the whole fetch, not once for each of the four cells.
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(features.size(), 4u);
  EXPECT_EQ(Polygon(features, 0).Holders(), (std::vector<std::string>{"(this zone)"}));
  EXPECT_EQ(Polygon(features, 0).Tooltip(), "75201");
  EXPECT_FLOAT_EQ(Polygon(features, 0).Style()->FillOpacity, 0.45f);
  // The other holders come first and the edited zone last. Being held by two, the cell is hatched,
  // yet its tooltip names only the other zone.
  EXPECT_EQ(Polygon(features, 1).Holders(), (std::vector<std::string>{"z2", "(this zone)"}));
  EXPECT_TRUE(Polygon(features, 1).IsHatched(tirsane::maps::PolygonStyle::Default));
  EXPECT_EQ(Polygon(features, 1).Tooltip(), "75202 · also in Plano");
  EXPECT_EQ(Polygon(features, 2).Tooltip(), "75203 · also in Plano, Irving");
  EXPECT_FLOAT_EQ(Polygon(features, 2).Style()->FillOpacity, 0.18f);
  // A free cell is still returned, with no holders and a dashed outline, whereas the holdings
  // source above leaves such codes out.
  EXPECT_TRUE(Polygon(features, 3).Holders().empty());
  EXPECT_TRUE(Polygon(features, 3).Style()->Dash);
  EXPECT_TRUE(features[0]->Fields().empty());
}

TEST_F(MapSources, StreetScenesKeepEachCornerOnceAndAskFourTimesInOrder) {
  // The argument counts the closing point: ring(5) writes four corners and ring(4) three, each
  // followed by the first one again. Five is the limit, since there are four corners to take from.
  const auto ring = [](int points) {
    const char* pts[] = {"[-96.8,32.7]", "[-96.799,32.7]", "[-96.799,32.701]", "[-96.8,32.701]"};
    std::string text = "[";
    for (int i = 0; i < points - 1; ++i) text += std::string(pts[i]) + ",";
    return text + pts[0] + "]";
  };
  // The closing point is dropped, so five points give four corners and four give three. The
  // unclosed ring keeps its three, and the ring of two points is left out, which turns four rows
  // into three buildings.
  port->Buildings = {
      Geometry("closed5", R"({"type":"Polygon","coordinates":[)" + ring(5) + "]}",
               R"({"height_m":" 12.5e0 "})"),
      Geometry("tri4", R"({"type":"Polygon","coordinates":[)" + ring(4) + "]}", R"({"height_m":"tall"})"),
      Geometry("three", R"({"type":"Polygon","coordinates":[[[-96.8,32.7],[-96.79,32.7],[-96.79,32.71]]]})",
               R"({"address":"1 Main St","city":"Dallas"})"),
      Geometry("line", R"({"type":"Polygon","coordinates":[[[-96.8,32.7],[-96.79,32.7]]]})")};
  port->Roads["primary"] = {
      Geometry("I35", R"({"type":"LineString","coordinates":[[-96.8,32.7],[-96.8,32.71]]})")};
  // A line of one point cannot be drawn and is dropped, so one road remains. The secondary class
  // is not set and answers with an empty list.
  port->Roads["local"] = {Geometry("dot", R"({"type":"LineString","coordinates":[[-96.8,32.7]]})")};
  const auto scene = StreetSceneSource::LoadAsync(port, {32.7, -96.8}).Result();
  ASSERT_EQ(scene.Buildings.size(), 3u);
  EXPECT_EQ(scene.Buildings[0].Ring.size(), 4u);
  // The height text is trimmed and may have an exponent, so " 12.5e0 " reads as 12.5; "tall" is
  // not a number and leaves the height unset.
  EXPECT_EQ(scene.Buildings[0].HeightMetres, 12.5);
  EXPECT_EQ(scene.Buildings[1].Ring.size(), 3u);
  EXPECT_FALSE(scene.Buildings[1].HeightMetres);
  EXPECT_EQ(scene.Buildings[2].Ring.size(), 3u);
  EXPECT_EQ(scene.Buildings[2].Label, "1 Main St, Dallas");
  EXPECT_EQ(scene.Roads.size(), 1u);
  std::vector<std::string> order;
  for (const auto& call : port->Calls())
    order.push_back(call.Method + ":" + call.Argument + ":" + std::to_string(call.Zoom));
  // Buildings have no argument, hence the two colons in a row. The comparison fixes the order of
  // the four calls as well as their number.
  EXPECT_EQ(order, (std::vector<std::string>{"Buildings::16", "Roads:primary:16", "Roads:secondary:16",
                                             "Roads:local:16"}));
  const auto viewport = *port->Calls().front().Viewport;
  // The viewport spans 800 / 110540, about 0.00724 degrees, from south to north.
  EXPECT_NEAR((viewport.North - viewport.South) * 110540, 800, 1e-6);

  // Set only now because the scene above needed real answers. The port's fault comes out of the
  // load with its type intact instead of giving an empty scene.
  port->Unreachable = "gone";
  EXPECT_THROW(StreetSceneSource::LoadAsync(port, {32.7, -96.8}).Result(),
               application::RelayUnreachableException);
}

}  // namespace
}  // namespace modules::haulvane
