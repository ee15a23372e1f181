/*
 * Builds pins and GeoJSON shapes for the map tests and loads a complete Miami scene into a
 * FakeMapQueries. The small builders return values that a test can put into PinsAnswer, while
 * FillMiami writes pins, reach, layers and holdings straight into the fake. Call it once per fake:
 * it appends counties, postal codes, holdings and buildings, so a second call would double them.
 */
#pragma once

#include <cmath>
#include <string>

#include "FakeMapQueries.h"
#include "modules/haulvane/contracts/map/MapPins.h"

namespace haulvane_map_test {

// The default placedBy shows up in the selection's facts as "its terminals"; "locode" gives the
// wording for a UN/LOCODE point.
inline modules::haulvane::PortPin PortAt(std::string locode, std::string name, double lat, double lon,
                                         std::string placedBy = "terminals") {
  modules::haulvane::PortPin pin;
  pin.Locode = std::move(locode);
  pin.Name = std::move(name);
  pin.Latitude = lat;
  pin.Longitude = lon;
  pin.PlacedBy = std::move(placedBy);
  return pin;
}
// Pass an empty code for a terminal without one; its pin is then labelled by name.
inline modules::haulvane::TerminalPin TerminalAt(std::string id, std::string name, std::string port,
                                                 std::string code, double lat, double lon) {
  modules::haulvane::TerminalPin pin;
  pin.Id = std::move(id);
  pin.Name = std::move(name);
  pin.PortLocode = std::move(port);
  pin.Code = std::move(code);
  pin.Latitude = lat;
  pin.Longitude = lon;
  return pin;
}
inline modules::haulvane::CityPin CityAt(std::string geoid, std::string name, std::string state, double lat,
                                         double lon, bool cdp = false) {
  modules::haulvane::CityPin pin;
  pin.PlaceGeoid = std::move(geoid);
  pin.Name = std::move(name);
  pin.State = std::move(state);
  pin.Latitude = lat;
  pin.Longitude = lon;
  pin.IsCdp = cdp;
  return pin;
}
inline modules::haulvane::MapPins PinsOf(std::vector<modules::haulvane::PortPin> ports,
                                         std::vector<modules::haulvane::TerminalPin> terminals = {},
                                         std::vector<modules::haulvane::CityPin> cities = {},
                                         std::vector<std::string> notes = {}) {
  modules::haulvane::MapPins pins;
  pins.Ports = Records(ports);
  pins.Terminals = Records(terminals);
  pins.Cities = Records(cities);
  // Notes travel as nullable texts, so the plain strings are converted one by one.
  auto list = std::make_shared<std::vector<base::wire::NullableText>>();
  for (auto& note : notes) list->push_back(note);
  pins.Notes = list;
  return pins;
}

// Takes the south-west corner and then a size, not a second corner. GeoJSON wants longitude before
// latitude and a closed ring, so the helper swaps the pair and writes the first corner again at
// the end, five positions in all.
inline std::string BoxJson(double south, double west, double height, double width) {
  auto pos = [](double lat, double lon) {
    return "[" + std::to_string(lon) + "," + std::to_string(lat) + "]";
  };
  return R"({"type":"Polygon","coordinates":[[)" + pos(south, west) + "," + pos(south, west + width) + "," +
         pos(south + height, west + width) + "," + pos(south + height, west) + "," + pos(south, west) + "]]}";
}

// Points come in as latitude and longitude and are written the other way round, as GeoJSON orders
// them.
inline std::string LineJson(std::vector<std::pair<double, double>> points) {
  std::string text = R"({"type":"LineString","coordinates":[)";
  for (std::size_t i = 0; i < points.size(); ++i)
    text += (i ? "," : "") + std::string("[") + std::to_string(points[i].second) + "," +
            std::to_string(points[i].first) + "]";
  return text + "]}";
}

// The port of Miami with its terminals and towns, a grid of counties and postal codes over it, zone cells
// (two held by two zones), a few highways and arterials, and one block of buildings.
inline void FillMiami(FakeMapQueries& port) {
  port.PinsAnswer =
      PinsOf({PortAt("USMIA", "Miami", 25.7743, -80.1700)},
             {TerminalAt("t1", "South Florida Container Terminal", "USMIA", "T1", 25.7700, -80.1580),
              TerminalAt("t2", "Seaboard Marine", "USMIA", "SBM", 25.8050, -80.2560),
              TerminalAt("t3", "Port Everglades depot", "USPEF", "", 26.0900, -80.1200)},
             {CityAt("1245000", "Miami", "FL", 25.7617, -80.1918),
              CityAt("1232275", "Hialeah", "FL", 25.8576, -80.2781),
              CityAt("1271400", "Westchester", "FL", 25.7548, -80.3273, true)});
  port.ReachAnswer = modules::haulvane::MapReach{};
  port.ReachAnswer->HasPins = true;
  port.ReachAnswer->HasLayers = true;
  int county = 0;
  // The steps equal the box size, 0.20 by 0.25 degrees, so neighbouring counties share their
  // edges. Ids count from 0 and names from 1: the first is "1200", "County 1".
  for (double lat = 25.40; lat < 26.20; lat += 0.20)
    for (double lon = -80.80; lon < -79.90; lon += 0.25) {
      port.Counties.push_back(Geometry("120" + std::to_string(county), BoxJson(lat, lon, 0.2, 0.25), {},
                                       "County " + std::to_string(county + 1)));
      ++county;
    }
  int code = 33100;
  for (int row = 0; row < 6; ++row)
    for (int column = 0; column < 6; ++column) {
      // Incremented before use, so the codes run from 33101 in the south-west to 33136 in the
      // north-east, row by row.
      const std::string id = std::to_string(++code);
      port.Zctas.push_back(Geometry(id, BoxJson(25.70 + 0.03 * row, -80.34 + 0.04 * column, 0.03, 0.04)));
      // Spreads one zone over the grid unevenly, so that held and free cells both appear: 33101
      // gives 0 and is held, 33102 gives 3 and is not.
      if ((row * 5 + column * 3) % 7 < 3) port.Holdings.push_back({id, {{"z1", "Miami core"}}});
    }
  // Two zones on one code make the map hatch it; the picture test expects exactly these two ids.
  port.Holdings.push_back({"33102", {{"z1", "Miami core"}, {"z2", "Doral"}}});
  port.Holdings.push_back({"33104", {{"z2", "Doral"}, {"z3", "Hialeah"}}});
  port.Roads["primary"] = {
      Geometry("I95", LineJson({{25.60, -80.30}, {25.76, -80.20}, {25.95, -80.17}}), R"({"name":"I-95"})"),
      Geometry("SR836", LineJson({{25.78, -80.45}, {25.78, -80.19}}), R"({"name":"SR 836"})")};
  port.Roads["secondary"] = {
      Geometry("US1", LineJson({{25.55, -80.40}, {25.70, -80.27}, {25.77, -80.19}}), R"({"name":"US 1"})"),
      Geometry("US41", LineJson({{25.76, -80.50}, {25.76, -80.19}}), R"({"name":"US 41"})")};
  for (int i = 0; i < 12; ++i) {
    // Four rows of three, as i / 3 is the row and i % 3 the column. The third column is pushed
    // 0.0006 further east, which widens the gap before it from 0.0003 to 0.0009 degrees and leaves
    // a street to look along.
    const double lat = 25.7740 + 0.0007 * (i / 3);
    const double lon = -80.1940 + 0.0008 * (i % 3) + (i % 3 == 2 ? 0.0006 : 0);
    // Heights lie between 10 and 69 and are sent as text: i = 1 gives 27, i = 4 gives 10 + 68 % 60
    // = 18.
    port.Buildings.push_back(
        Geometry("b" + std::to_string(i), BoxJson(lat, lon, 0.0004, 0.0005),
                 R"({"height_m":")" + std::to_string(10 + (i * 17) % 60) + R"(","city":"Miami"})"));
  }
}

}  // namespace haulvane_map_test
