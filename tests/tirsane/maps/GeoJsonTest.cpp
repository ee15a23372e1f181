/*
 * Feeds GeoJSON geometry text to GeoJson::Parse and checks both the shapes it builds and the
 * exceptions it raises. Good input must land in the point, line or polygon list that its type
 * calls for, with the other lists empty. Bad input is split by kind: blank text is an argument
 * error, while broken JSON and wrong geometry are format errors with an exact message or prefix.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/Exceptions.h"
#include "tirsane/maps/GeoJson.h"

namespace tirsane::maps {
namespace {

// Only a FormatException becomes text; another exception type escapes and fails the calling test,
// and input that is accepted shows up as "(parsed)".
std::string FormatMessage(const std::string& json) {
  try {
    GeoJson::Parse(json);
  } catch (const base::FormatException& error) {
    return error.Message();
  }
  return "(parsed)";
}

TEST(GeoJson, ReadsAPointLongitudeFirst) {
  const GeoShape shape = GeoJson::Parse(R"({"type":"Point","coordinates":[-80.45, 26.15, 12]})");
  ASSERT_EQ(shape.Points()->size(), 1u);
  // The order flips here: the JSON gives longitude first, GeoPoint takes latitude first. The third
  // ordinate, 12, is accepted and leaves no trace in the point.
  EXPECT_EQ((*shape.Points())[0], GeoPoint(26.15, -80.45));
  EXPECT_TRUE(shape.Lines()->empty());
  EXPECT_TRUE(shape.Polygons()->empty());
  EXPECT_FALSE(shape.IsEmpty());
  // The edges run west, south, east, north, so a single point gives a box of no size, which still
  // does not count as empty.
  EXPECT_EQ(shape.Bounds(), (GeoBounds{-80.45, 26.15, -80.45, 26.15}));
}

// A line of one position is still a line, and the empty second line counts as a line while adding
// no points. AllPoints takes in the inner ring as well: 3 + 3 = 6 for the Polygon.
TEST(GeoJson, BuildsEachTypeIntoItsList) {
  struct Case {
    std::string Json;
    size_t Points, Lines, Polygons, AllPoints;
  } cases[] = {
      {R"({"type":"MultiPoint","coordinates":[[1,2],[3,4]]})", 2, 0, 0, 2},
      {R"({"type":"LineString","coordinates":[[1,2]]})", 0, 1, 0, 1},
      {R"({"type":"MultiLineString","coordinates":[[[1,2],[3,4]],[]]})", 0, 2, 0, 2},
      {R"({"type":"Polygon","coordinates":[[[0,0],[1,0],[1,1]],[[0.2,0.2],[0.4,0.2],[0.3,0.4]]]})", 0, 0, 1,
       6},
      {R"({"type":"MultiPolygon","coordinates":[[[[0,0],[1,0],[1,1]]],[]],"bbox":[0,0,1,1]})", 0, 0, 2, 3},
  };
  for (const Case& c : cases) {
    const GeoShape shape = GeoJson::Parse(c.Json);
    EXPECT_EQ(shape.Points()->size(), c.Points) << c.Json;
    EXPECT_EQ(shape.Lines()->size(), c.Lines) << c.Json;
    EXPECT_EQ(shape.Polygons()->size(), c.Polygons) << c.Json;
    EXPECT_EQ(shape.AllPoints().size(), c.AllPoints) << c.Json;
  }
}

TEST(GeoJson, AnEmptyPolygonIsEmptyWithEmptyBounds) {
  const GeoShape shape = GeoJson::Parse(R"({"type":"Polygon","coordinates":[]})");
  // The polygon is in the list but has no rings, so IsEmpty cannot go by the length of the lists.
  ASSERT_EQ(shape.Polygons()->size(), 1u);
  EXPECT_TRUE((*shape.Polygons())[0]->empty());
  EXPECT_TRUE(shape.IsEmpty());
  EXPECT_TRUE(shape.Bounds().IsEmpty());
  // The members a type does not fill are the shared empty lists.
  EXPECT_EQ(shape.Points(), GeoShape::NoPoints());
  EXPECT_EQ(shape.Lines(), GeoShape::NoLines());
}

// Parsing the same text twice gives unequal shapes, because each parse makes its own point list.
TEST(GeoJson, ShapesCompareTheirListsByIdentity) {
  const std::string json = R"({"type":"Point","coordinates":[1,2]})";
  const GeoShape a = GeoJson::Parse(json);
  EXPECT_EQ(a, a);
  EXPECT_NE(a, GeoJson::Parse(json));
  // Null lists stand for the shared empty ones, so a shape built around the same point list equals
  // the parsed one.
  EXPECT_EQ(GeoShape("Point", a.Points(), nullptr, nullptr), a);
}

// The whole sentence is compared, so a change of wording in the parser has to be made here too.
// Type names are case-sensitive, as 'point' shows, and where a value has the wrong kind the
// message names the kind found.
TEST(GeoJson, RefusesEachFaultWithItsSentence) {
  struct Case {
    std::string Json;
    std::string Message;
  } cases[] = {
      {R"({"type":"Point","coordinates":[-80.45]})",
       "Point: a position needs [longitude, latitude]; found 1 ordinate(s)."},
      {R"({"type":"Point","coordinates":["-80.45", 26.15]})",
       "Point: a position's ordinates must be numbers."},
      {R"({"type":"point","coordinates":[1,2]})", "'point' is not a GeoJSON geometry type."},
      {R"({"type":"Feature","geometry":{"type":"Point","coordinates":[1,2]}})",
       "'Feature' is not a geometry; pass its 'geometry' member."},
      {R"({"type":"FeatureCollection","features":[]})",
       "'FeatureCollection' is not a geometry; pass its 'geometry' member."},
      {R"({"type":"GeometryCollection","geometries":[]})",
       "GeometryCollection is not drawn: no reference loader writes one, and the map draws one shape per "
       "feature."},
      {R"([{"type":"Point"}])", "GeoJSON geometry must be an object; found Array."},
      {R"("Point")", "GeoJSON geometry must be an object; found String."},
      {R"({"type":"Polygon"})", "Polygon has no 'coordinates' array."},
      {R"({"type":"Polygon","coordinates":{}})", "Polygon has no 'coordinates' array."},
      {R"({"type":"MultiPolygon","coordinates":[5]})",
       "MultiPolygon: expected an array of lines, found Number."},
      {R"({"type":"Polygon","coordinates":[null]})", "Polygon: expected an array of positions, found Null."},
      {R"({"type":"LineString","coordinates":[true]})",
       "LineString: a position must be an array, found True."},
      {R"({"coordinates":[1,2]})", "GeoJSON geometry has no string 'type'."},
      {R"({"type":7,"coordinates":[1,2]})", "GeoJSON geometry has no string 'type'."},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatMessage(c.Json), c.Message) << c.Json;
}

TEST(GeoJson, MalformedJsonAndDepthBombsAreFormatErrorsWithTheReadersMessage) {
  // One input is cut short, the other opens 100,000 nested arrays; the second must end in an
  // exception and not in an exhausted stack.
  for (const std::string& json : {std::string(R"({"type":)"), std::string(100000, '[')}) {
    try {
      GeoJson::Parse(json);
      ADD_FAILURE() << "parsed";
    } catch (const base::FormatException& error) {
      // Finding the prefix at position 0 means the message starts with it; the rest is the
      // reader's own text and is left open.
      EXPECT_EQ(error.Message().rfind("GeoJSON geometry is not valid JSON: ", 0), 0u) << error.Message();
      EXPECT_NE(error.InnerException(), nullptr);
    }
  }
}

TEST(GeoJson, BlankInputIsAnArgumentError) {
  // Spaces, tabs and line breaks count as blank just as the empty string does, and the error must
  // name the parameter.
  for (const char* blank : {"", "   ", "\t\r\n"}) {
    try {
      GeoJson::Parse(blank);
      ADD_FAILURE() << "parsed";
    } catch (const base::FormatException&) {
      ADD_FAILURE() << "format error for blank input";
    } catch (const base::ArgumentException& error) {
      EXPECT_EQ(error.ParamName(), "geometryJson");
    }
  }
}

}  // namespace
}  // namespace tirsane::maps
