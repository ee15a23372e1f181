/*
 * Builds a sample service area with its pins and map geography, and scripts an install to answer
 * the city, service-area and map operations from it. BuildArea, BuildPins and BuildGeography each
 * fill their own members of one HaulvaneMapData; the first two share the Towns table and read
 * zones from HaulvaneFirm, which keeps lists, pins and postal code holders in step. Points are
 * written latitude first throughout and are turned round only when Position writes GeoJSON.
 * ScriptHaulvaneMap serializes all replies up front except the find by identifier; that one, the
 * counties, the roads and the road layers choose their reply by the call's arguments.
 */
#include "modules/haulvane/support/HaulvaneMapInstall.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "base/DateTimeOffset.h"
#include "base/JsonValue.h"
#include "modules/haulvane/contracts/relay/HaulvaneOperations.h"
#include "modules/haulvane/support/HaulvaneFirm.h"
#include "modules/haulvane/support/HaulvaneInstall.h"

namespace haulvane_test {

using namespace modules::haulvane;

namespace {

using LatLon = std::pair<double, double>;

// Wire lists hold optional records, so each row is wrapped on the way in. Every element is
// present, and an empty vector gives a list without rows.
template <class T>
base::wire::RecordList<T> MapRows(const std::vector<T>& rows) {
  return base::wire::MakeList(std::vector<std::optional<T>>(rows.begin(), rows.end()));
}

base::wire::List<base::wire::NullableText> MapTexts(const std::vector<std::string>& texts) {
  return base::wire::MakeList(std::vector<base::wire::NullableText>(texts.begin(), texts.end()));
}

// GeoJSON puts longitude first, while the pair holds latitude first: {32.0809, -81.0912} becomes
// "[-81.0912,32.0809]". Four decimals are about 11 metres of latitude, so finer detail in a table
// is lost here. The longest valid position, "[-180.0000,-90.0000]", fits the buffer easily.
std::string Position(const LatLon& point) {
  char text[48];
  std::snprintf(text, sizeof text, "[%.4f,%.4f]", point.second, point.first);
  return text;
}

application::GeoBounds BoundsOf(const std::vector<LatLon>& points) {
  // The box starts inside out, at the far end of each range, so the first point replaces all four
  // sides. One point gives a box of no size, as Spot uses, and an empty list returns the inverted
  // box. Longitudes are compared as plain numbers, so the points must not straddle the 180 degree
  // meridian.
  application::GeoBounds bounds{.West = 180, .South = 90, .East = -180, .North = -90};
  for (const auto& [lat, lon] : points) {
    bounds.West = std::min(bounds.West, lon);
    bounds.East = std::max(bounds.East, lon);
    bounds.South = std::min(bounds.South, lat);
    bounds.North = std::max(bounds.North, lat);
  }
  return bounds;
}

// A polygon of one ring through the points (latitude, longitude), closed back on the first.
application::GeometryFeature Shape(std::string id, std::optional<std::string> name, std::vector<LatLon> ring,
                                   std::optional<std::string> properties = std::nullopt) {
  std::string coordinates;
  // Each point leaves a comma behind it, ready for the repeat of the first point that closes the
  // ring. Callers therefore list a ring open: four corners give five positions. The ring needs at
  // least one point, because front() of an empty vector is undefined.
  for (const auto& point : ring) coordinates += Position(point) + ",";
  coordinates += Position(ring.front());
  application::GeometryFeature feature{
      .Id = std::move(id), .Name = std::move(name), .Bounds = BoundsOf(ring)};
  feature.GeometryJson = R"({"type":"Polygon","coordinates":[[)" + coordinates + "]]}";
  // The properties are taken as finished JSON text and are left unset when the caller gives none.
  feature.PropertiesJson = std::move(properties);
  return feature;
}

// The corners run south-west, south-east, north-east, north-west, which is counter-clockwise, the
// direction GeoJSON asks of an outer ring. The feature gets no name.
application::GeometryFeature Box(std::string id, double south, double north, double west, double east,
                                 std::optional<std::string> properties = std::nullopt) {
  return Shape(std::move(id), std::nullopt, {{south, west}, {south, east}, {north, east}, {north, west}},
               std::move(properties));
}

// Unlike the ring in Shape, a line is not closed, so the comma goes before each point but the
// first.
application::GeometryFeature Road(std::string id, const std::string& name, const char* routeType,
                                  std::vector<LatLon> points) {
  std::string coordinates;
  for (const auto& point : points) coordinates += (coordinates.empty() ? "" : ",") + Position(point);
  application::GeometryFeature feature{.Id = std::move(id), .Name = name, .Bounds = BoundsOf(points)};
  feature.GeometryJson = R"({"type":"LineString","coordinates":[)" + coordinates + "]}";
  // Name and route type are spliced into the JSON as they stand, so neither may contain a quote or
  // a backslash.
  feature.PropertiesJson = R"({"name":")" + name + R"(","rttyp":")" + routeType + R"("})";
  return feature;
}

// The field pairs become the feature's card in the order given. Label and values are kept as plain
// strings and escaped when the reply is serialized, which is why a clearance may contain a quote
// mark here but a road's name may not.
RoadFeature Spot(const char* id, const char* kind, const char* label, RoadSeverity severity, LatLon at,
                 std::vector<std::pair<const char*, const char*>> fields) {
  RoadFeature feature{.Id = id, .Kind = kind, .Label = label};
  std::vector<RoadFeatureField> card;
  for (const auto& [name, value] : fields) card.push_back(RoadFeatureField{.Label = name, .Value = value});
  feature.Fields = MapRows(card);
  feature.Severity = severity;
  feature.Bounds = BoundsOf({at});
  feature.GeometryJson = R"({"type":"Point","coordinates":)" + Position(at) + "}";
  return feature;
}

// A place the sample directory knows, with its postal codes. Codes are not unique to a town: 31410
// is listed for Wilmington Island, Whitemarsh Island and Talahi Island, and 31404 for both
// Savannah and Thunderbolt.
struct Town {
  const char* Geoid;
  const char* Name;
  const char* State;
  const char* County;
  const char* CountyGeoid;
  double Latitude;
  double Longitude;
  bool Cdp;
  std::vector<std::string> Codes;
};

ServiceAreaCity CityFrom(const Town& town) {
  ServiceAreaCity city{.PlaceGeoid = town.Geoid,
                       .Name = town.Name,
                       .State = town.State,
                       .County = town.County,
                       .CountyGeoid = town.CountyGeoid};
  // The state alone decides the market: Rincon, GA gets 42340 and Bluffton, SC gets 25940.
  // Anything that is not GA takes the second, so a town from a further market needs a wider test
  // here.
  const bool savannahMarket = std::string(town.State) == "GA";
  city.Cbsa = savannahMarket ? "42340" : "25940";
  city.CbsaTitle = savannahMarket ? "Savannah, GA" : "Hilton Head Island-Bluffton, SC";
  city.Latitude = town.Latitude;
  city.Longitude = town.Longitude;
  city.IsCdp = town.Cdp;
  // Savannah is the one town given a locode, the same one its port anchor and port pin use; the
  // others leave it unset.
  if (std::string(town.Name) == "Savannah") city.Locode = "USSAV";
  return city;
}

// The table is built on the first call and lives as long as the process, so the reference stays
// valid. Its order is the order of the directory, the city list and the city pins. Rincon and
// Vernonburg have to stay in it, since two of the rules in BuildArea name them by identifier.
const std::vector<Town>& Towns() {
  static const std::vector<Town> towns = {
      {"1369000",
       "Savannah",
       "GA",
       "Chatham County",
       "13051",
       32.0809,
       -81.0912,
       false,
       {"31401", "31404", "31405", "31406", "31415", "31419"}},
      {"1331908", "Garden City", "GA", "Chatham County", "13051", 32.1144, -81.1540, false, {"31408"}},
      {"1362104", "Pooler", "GA", "Chatham County", "13051", 32.1155, -81.2471, false, {"31322"}},
      {"1362524", "Port Wentworth", "GA", "Chatham County", "13051", 32.1491, -81.1632, false, {"31407"}},
      {"1308984", "Bloomingdale", "GA", "Chatham County", "13051", 32.1324, -81.2990, false, {"31302"}},
      {"1376476", "Thunderbolt", "GA", "Chatham County", "13051", 32.0335, -81.0498, false, {"31404"}},
      {"1377876", "Tybee Island", "GA", "Chatham County", "13051", 32.0002, -80.8454, false, {"31328"}},
      {"1382688", "Wilmington Island", "GA", "Chatham County", "13051", 32.0035, -80.9737, true, {"31410"}},
      {"1371492", "Skidaway Island", "GA", "Chatham County", "13051", 31.9350, -81.0468, true, {"31411"}},
      {"1332530", "Georgetown", "GA", "Chatham County", "13051", 31.9830, -81.2270, true, {"31419"}},
      {"1381596", "Whitemarsh Island", "GA", "Chatham County", "13051", 32.0291, -81.0170, true, {"31410"}},
      {"1375300", "Talahi Island", "GA", "Chatham County", "13051", 32.0163, -81.0093, true, {"31410"}},
      {"1365296", "Rincon", "GA", "Effingham County", "13103", 32.2960, -81.2354, false, {"31326"}},
      {"1379192", "Vernonburg", "GA", "Chatham County", "13051", 31.9955, -81.1073, false, {"31406"}},
      {"1365100", "Richmond Hill", "GA", "Bryan County", "13029", 31.9383, -81.3034, false, {"31324"}},
      {"1336080", "Guyton", "GA", "Effingham County", "13103", 32.3113, -81.3912, false, {"31312"}},
      {"1372836", "Springfield", "GA", "Effingham County", "13103", 32.3724, -81.3115, false, {"31329"}},
      {"4532455", "Hardeeville", "SC", "Jasper County", "45053", 32.2871, -81.0790, false, {"29927"}},
      {"4507210", "Bluffton", "SC", "Beaufort County", "45013", 32.2371, -80.8604, false, {"29910"}}};
  return towns;
}

// The day falls in January 2025, when Eastern time is five hours behind UTC, hence the offset.
// Miles stays unset unless it is passed, and none of the rules below passes it.
ServiceAreaRule RuleOf(ServiceAreaRuleKind kind, const char* key, const char* label, int day,
                       std::optional<std::int32_t> miles = std::nullopt) {
  ServiceAreaRule rule{.Kind = kind, .Key = key, .Label = label, .Miles = miles};
  rule.AddedAt = base::DateTimeOffset(2025, 1, day, 10, 15, 0, base::TimeSpan::FromHours(-5));
  rule.AddedBy = "jwalker";
  return rule;
}

// Gives the name of the first zone of kind Zone that lists the code, or an empty text when there
// is none. Zones of another kind are passed over here, while the holdings in BuildPins include
// every kind.
std::string HolderOf(const std::string& code) {
  for (const auto& zone : HaulvaneFirm::Get().Zones)
    if (zone.Record.Kind == ZoneKind::Zone &&
        std::find(zone.Codes.begin(), zone.Codes.end(), code) != zone.Codes.end())
      return *zone.Record.Name;
  return "";
}

// Works out by hand what the three rules yield over Towns: the county rule takes in 13 Chatham
// places, the city rule adds Rincon from Effingham County, and the exclusion takes Vernonburg out
// again. That leaves 13 members and one excluded city.
void BuildArea(HaulvaneMapData& data) {
  const auto county = RuleOf(ServiceAreaRuleKind::County, "13051", "Chatham County, GA", 8);
  const auto rincon = RuleOf(ServiceAreaRuleKind::City, "1365296", "Rincon, GA", 22);
  const auto exclude = RuleOf(ServiceAreaRuleKind::Exclude, "1379192", "Vernonburg, GA", 22);
  data.Area.Rules = MapRows(std::vector{county, rincon, exclude});
  std::vector<ServiceAreaMember> members;
  std::vector<ServiceAreaCity> excluded;
  std::vector<CityView> views;
  for (const auto& town : Towns()) {
    const ServiceAreaCity city = CityFrom(town);
    // The directory takes every town before the rules are applied, so a find can return places
    // outside the area, such as Bluffton.
    data.Directory.push_back(city);
    // This literal has to stay equal to the key of the county rule above; the other two tests read
    // their rule's key directly.
    const bool inCounty = std::string(town.CountyGeoid) == "13051";
    const bool added = city.PlaceGeoid == rincon.Key;
    const bool out = city.PlaceGeoid == exclude.Key;
    // A place that no rule brings in gets neither a member nor a view, so an exclusion only
    // matters for a town already taken in.
    if (!inCounty && !added) continue;
    // One reason is recorded per city. For the excluded city it is still the county rule, which
    // tells why the place would otherwise be inside.
    const std::string reason = added ? rincon.Reason() : county.Reason();
    if (out)
      excluded.push_back(city);
    else
      members.push_back(ServiceAreaMember{.City = city, .Reasons = MapTexts({reason})});
    // The excluded city keeps its view with the flag set, so the city list has 14 rows while
    // Inside below says 13.
    CityView view{.City = city, .Reasons = MapTexts({reason}), .Excluded = out};
    std::vector<CityCode> codes;
    for (const auto& code : town.Codes) {
      CityCode entry{.PostalCode = code};
      const std::string holder = HolderOf(code);
      // HeldBy stays unset for a code that no zone holds, so an absent holder is never an empty
      // name.
      if (!holder.empty()) entry.HeldBy = holder;
      codes.push_back(entry);
    }
    view.Codes = MapRows(codes);
    views.push_back(view);
  }
  data.Area.Cities = MapRows(members);
  data.Area.Excluded = MapRows(excluded);
  // The key is the identifier the exclude rule names. If that rule moves to another place, this
  // entry has to move with it, or the reason is filed under a city that is not excluded.
  data.Area.ExcludedReasons = base::wire::MakeMap<base::wire::List<base::wire::NullableText>>(
      {{"1379192", MapTexts({"Chatham County, GA"})}});

  data.Cities.Rows = MapRows(views);
  data.Cities.Inside = static_cast<std::int32_t>(members.size());
  data.Cities.Rules = static_cast<std::int32_t>(data.Area.Rules->size());
  data.Cities.Edition = "TIGER/Line 2024 \u00b7 ZCTA5 2020";

  const auto& firm = HaulvaneFirm::Get();
  // BuildPins gives the same coordinates to its Savannah pin; change both together so that the
  // anchor and the pin stay on one spot.
  data.Anchors.push_back(ServiceAreaAnchor{
      .Kind = "port", .Id = "USSAV", .Label = "Savannah", .Latitude = 32.1270, .Longitude = -81.1400});
  // Only these three terminals serve as anchors, whereas BuildPins places a pin for every terminal
  // of the firm.
  for (const char* id : {"T-GCT", "T-OCT", "T-MMR"}) {
    const auto& terminal = firm.TerminalOf(id);
    data.Anchors.push_back(ServiceAreaAnchor{.Kind = "terminal",
                                             .Id = terminal.Id,
                                             .Label = terminal.Name,
                                             .Latitude = terminal.Latitude,
                                             .Longitude = terminal.Longitude});
  }
  // Id and label come from the firm's yard, but the position is written here and does not follow a
  // change in that record.
  data.Anchors.push_back(ServiceAreaAnchor{.Kind = "yard",
                                           .Id = firm.Yard.Id,
                                           .Label = firm.Yard.Name,
                                           .Latitude = 32.1083,
                                           .Longitude = -81.2284});
  data.Reach = ServiceAreaReach{.CanStore = true, .CanResolve = true};
  // These figures are fixed and not computed from the rules above, so adding a town or a rule
  // leaves the preview as it is.
  data.Preview = ServiceAreaPreview{.Adds = 3, .AlreadyInside = 12, .StayExcluded = 1};
  // The codes 42340 and 25940 must match those CityFrom assigns. The other two markets have no
  // town in the directory.
  data.Markets = {ServiceAreaMarket{.Cbsa = "42340", .Title = "Savannah, GA"},
                  ServiceAreaMarket{.Cbsa = "16700", .Title = "Charleston-North Charleston, SC"},
                  ServiceAreaMarket{.Cbsa = "25940", .Title = "Hilton Head Island-Bluffton, SC"},
                  ServiceAreaMarket{.Cbsa = "12060", .Title = "Atlanta-Sandy Springs-Alpharetta, GA"}};
  // Four states are offered, but only GA and SC get county lists below. Asking for the counties of
  // FL or NC therefore yields the empty list that ScriptHaulvaneMap sets as the fallback.
  data.States = {"FL", "GA", "NC", "SC"};
  const auto countyOf = [](const char* geoid, const char* name, const char* state) {
    return ServiceAreaCounty{.Geoid = geoid, .Name = name, .State = state};
  };
  data.Counties["GA"] = {countyOf("13029", "Bryan County", "GA"), countyOf("13031", "Bulloch County", "GA"),
                         countyOf("13051", "Chatham County", "GA"),
                         countyOf("13103", "Effingham County", "GA"),
                         countyOf("13179", "Liberty County", "GA")};
  data.Counties["SC"] = {
      countyOf("45013", "Beaufort County", "SC"), countyOf("45015", "Berkeley County", "SC"),
      countyOf("45019", "Charleston County", "SC"), countyOf("45035", "Dorchester County", "SC"),
      countyOf("45053", "Jasper County", "SC")};
}

// Ports are written out here, terminals come from the firm, cities from Towns, and the holdings
// from the firm's zones. Holdings are appended to, so this must run once on fresh data.
void BuildPins(HaulvaneMapData& data) {
  const auto& firm = HaulvaneFirm::Get();
  data.MapReach = MapReach{.HasPins = true, .HasLayers = true};
  const auto port = [](const char* locode, const char* name, double lat, double lon, const char* by) {
    return PortPin{.Locode = locode, .Name = name, .Latitude = lat, .Longitude = lon, .PlacedBy = by};
  };
  // Charlotte is the one port marked as placed by its locode; the other five are marked as placed
  // by terminals, so both values of PlacedBy occur.
  data.Pins.Ports = MapRows(std::vector{port("USSAV", "Savannah", 32.1270, -81.1400, "terminals"),
                                        port("USCHS", "Charleston", 32.8640, -79.9350, "terminals"),
                                        port("USJAX", "Jacksonville", 30.4080, -81.5140, "terminals"),
                                        port("USILM", "Wilmington", 34.1910, -77.9550, "terminals"),
                                        port("USATL", "Atlanta", 33.5400, -84.5990, "terminals"),
                                        port("USCLT", "Charlotte", 35.2271, -80.8431, "locode")});
  std::vector<TerminalPin> terminals;
  // Both coordinates are dereferenced, so every terminal of the firm needs a position. The anchors
  // in BuildArea copy the optional values without that demand.
  for (const auto& terminal : firm.Terminals)
    terminals.push_back(TerminalPin{.Id = terminal.Id,
                                    .Name = terminal.Name,
                                    .PortLocode = terminal.PortLocode,
                                    .Code = terminal.Smdg,
                                    .Latitude = *terminal.Latitude,
                                    .Longitude = *terminal.Longitude});
  data.Pins.Terminals = MapRows(terminals);
  std::vector<CityPin> cities;
  // The test is on the county and the Cdp flag, not on the area's rules. It yields eight pins:
  // Vernonburg has one although it is excluded, and Rincon has none although it is a member.
  for (const auto& town : Towns())
    if (std::string(town.CountyGeoid) == "13051" && !town.Cdp)
      cities.push_back(CityPin{.PlaceGeoid = town.Geoid,
                               .Name = town.Name,
                               .State = town.State,
                               .Latitude = town.Latitude,
                               .Longitude = town.Longitude,
                               .IsCdp = town.Cdp});
  data.Pins.Cities = MapRows(cities);
  // An empty list is set explicitly, so the reply carries a list with no notes in it.
  data.Pins.Notes = MapTexts({});
  // Turns the zones' code lists round into one entry per postal code, in the order the codes first
  // appear. A code held by two zones ends up with one entry carrying both holdings, in zone order.
  // The search is linear, which is enough for a sample of this size.
  for (const auto& zone : firm.Zones)
    for (const auto& code : zone.Codes) {
      auto held = std::find_if(data.Holdings.begin(), data.Holdings.end(),
                               [&code](const auto& entry) { return entry.first == code; });
      // Inserting can reallocate the vector and invalidate the old iterator, so the one returned
      // by insert, which points at the new entry, takes its place.
      if (held == data.Holdings.end()) held = data.Holdings.insert(data.Holdings.end(), {code, {}});
      held->second.push_back(
          modules::haulvane::ZoneHolding{.ZoneId = zone.Record.Id, .ZoneName = zone.Record.Name});
    }
}

// The outlines are coarse and made of hand-placed points. Neighbouring shapes meet because they
// repeat the same points, not because anything checks it.
void BuildGeography(HaulvaneMapData& data) {
  // Georgia and South Carolina share nine border points, from {35.00, -83.11} to {32.04, -80.88},
  // listed in opposite order. Move a point in one ring and the same point must move in the other,
  // or the map shows a gap or an overlap.
  data.StateShapes = {
      Shape("13", "Georgia",
            {{35.00, -85.61}, {35.00, -83.11}, {34.72, -83.35},   {34.46, -82.85}, {33.68, -82.22},
             {33.10, -81.92}, {32.63, -81.50}, {32.235, -81.135}, {32.10, -81.03}, {32.04, -80.88},
             {31.70, -81.13}, {31.00, -81.43}, {30.71, -81.44},   {30.75, -82.04}, {30.36, -82.04},
             {30.57, -82.46}, {30.67, -84.86}, {31.00, -85.00},   {32.25, -84.89}, {32.85, -85.18}},
            R"({"state":"GA"})"),
      Shape("45", "South Carolina",
            {{35.00, -83.11},
             {35.21, -82.40},
             {35.18, -81.04},
             {35.04, -80.93},
             {34.82, -80.80},
             {34.80, -79.67},
             {33.85, -78.55},
             {33.30, -79.20},
             {32.75, -79.85},
             {32.40, -80.40},
             {32.04, -80.88},
             {32.10, -81.03},
             {32.235, -81.135},
             {32.63, -81.50},
             {33.10, -81.92},
             {33.68, -82.22},
             {34.46, -82.85},
             {34.72, -83.35}},
            R"({"state":"SC"})")};
  // The same holds for the counties, where up to three meet in one point: {32.0955, -81.3915}
  // belongs to Chatham, Effingham and Bryan, and {32.235, -81.135} to Chatham, Effingham and
  // Jasper. The ids are the county identifiers used in Towns, and every county named there has a
  // shape.
  data.CountyShapes = {Shape("13051", "Chatham",
                             {{32.0955, -81.3915},
                              {32.16, -81.30},
                              {32.21, -81.20},
                              {32.235, -81.135},
                              {32.19, -81.10},
                              {32.10, -81.03},
                              {32.07, -80.95},
                              {32.04, -80.88},
                              {31.99, -80.84},
                              {31.93, -80.92},
                              {31.88, -81.00},
                              {31.86, -81.13},
                              {31.91, -81.18},
                              {31.97, -81.25},
                              {32.03, -81.32}},
                             R"({"state":"GA"})"),
                       Shape("13103", "Effingham",
                             {{32.0955, -81.3915},
                              {32.20, -81.45},
                              {32.35, -81.55},
                              {32.55, -81.55},
                              {32.56, -81.40},
                              {32.47, -81.28},
                              {32.33, -81.20},
                              {32.235, -81.135},
                              {32.21, -81.20},
                              {32.16, -81.30}},
                             R"({"state":"GA"})"),
                       Shape("13029", "Bryan",
                             {{32.0955, -81.3915},
                              {32.03, -81.32},
                              {31.97, -81.25},
                              {31.91, -81.18},
                              {31.86, -81.13},
                              {31.78, -81.20},
                              {31.76, -81.35},
                              {31.85, -81.50},
                              {32.05, -81.62},
                              {32.25, -81.62},
                              {32.20, -81.45}},
                             R"({"state":"GA"})"),
                       Shape("45053", "Jasper",
                             {{32.235, -81.135},
                              {32.33, -81.20},
                              {32.47, -81.28},
                              {32.50, -81.10},
                              {32.45, -80.95},
                              {32.30, -80.87},
                              {32.15, -80.93},
                              {32.10, -81.03},
                              {32.19, -81.10}},
                             R"({"state":"SC"})"),
                       Shape("45013", "Beaufort",
                             {{32.15, -80.93},
                              {32.30, -80.87},
                              {32.45, -80.95},
                              {32.55, -80.75},
                              {32.50, -80.45},
                              {32.25, -80.45},
                              {32.10, -80.70},
                              {32.04, -80.88},
                              {32.07, -80.95},
                              {32.10, -81.03}},
                             R"({"state":"SC"})")};
  // One rectangle stands for each postal code of the Chatham towns and Rincon, 14 in all; the
  // codes of the towns farther out have none. The four numbers follow the parameter order of Box,
  // and since all are doubles the compiler would not notice a swap.
  const struct {
    const char* Code;
    double South, North, West, East;
  } zctas[] = {{"31302", 32.06, 32.17, -81.39, -81.29}, {"31322", 32.06, 32.17, -81.29, -81.20},
               {"31407", 32.12, 32.23, -81.20, -81.11}, {"31408", 32.06, 32.12, -81.20, -81.11},
               {"31401", 32.06, 32.10, -81.11, -81.06}, {"31404", 32.02, 32.06, -81.09, -81.02},
               {"31415", 32.03, 32.06, -81.16, -81.09}, {"31405", 31.98, 32.03, -81.20, -81.09},
               {"31406", 31.96, 32.02, -81.09, -81.02}, {"31419", 31.92, 31.98, -81.27, -81.12},
               {"31410", 31.99, 32.06, -81.02, -80.92}, {"31411", 31.90, 31.96, -81.09, -80.99},
               {"31328", 31.98, 32.03, -80.88, -80.83}, {"31326", 32.25, 32.34, -81.30, -81.18}};
  for (const auto& zcta : zctas)
    data.Zctas.push_back(Box(zcta.Code, zcta.South, zcta.North, zcta.West, zcta.East));
  // The river is a polygon with a width: its first six points run downstream along one bank and
  // the other six return upstream along the other.
  data.Water = {
      Shape("w-savannah-river", "Savannah River",
            {{32.240, -81.140},
             {32.19, -81.100},
             {32.125, -81.055},
             {32.092, -81.010},
             {32.068, -80.950},
             {32.048, -80.880},
             {32.022, -80.880},
             {32.040, -80.955},
             {32.070, -81.035},
             {32.105, -81.095},
             {32.175, -81.135},
             {32.228, -81.168}},
            R"({"name":"Savannah River","kind":"river"})"),
      Shape("w-wassaw", "Wassaw Sound", {{31.93, -80.98}, {31.96, -80.92}, {31.92, -80.88}, {31.89, -80.94}},
            R"({"name":"Wassaw Sound","kind":"bay"})")};
  // Lays out eight buildings in two rows of four: i / 4 picks the row and i % 4 the column. For i
  // = 5 that is row 1, column 1, so the south side is 32.1249, the west side -81.1518 and the
  // height 24. The gaps of 0.0003 degrees between rows and 0.0004 between columns survive the four
  // decimals Position keeps.
  for (int i = 0; i < 8; ++i)
    data.Buildings.push_back(
        Box("b-gct-" + std::to_string(i), 32.1240 + 0.0009 * (i / 4), 32.1246 + 0.0009 * (i / 4),
            -81.1530 + 0.0012 * (i % 4), -81.1522 + 0.0012 * (i % 4),
            R"({"height_m":")" + std::to_string(9 + i * 3) + R"(","city":"Garden City"})"));
  // The map keys are the texts a call passes as roadClass. A class without an entry here is
  // answered with an empty list.
  data.Roads["primary"] = {
      Road("I-16", "I-16", "I",
           {{32.075, -81.100}, {32.065, -81.160}, {32.070, -81.230}, {32.085, -81.300}, {32.110, -81.420}}),
      Road("I-95", "I-95", "I",
           {{31.880, -81.300},
            {31.980, -81.270},
            {32.080, -81.225},
            {32.170, -81.200},
            {32.280, -81.140},
            {32.400, -81.050}}),
      Road("I-516", "I-516", "I",
           {{32.010, -81.115}, {32.045, -81.150}, {32.085, -81.160}, {32.115, -81.135}})};
  data.Roads["secondary"] = {
      Road("US-80", "US 80", "U",
           {{32.100, -81.390},
            {32.085, -81.250},
            {32.080, -81.170},
            {32.050, -81.070},
            {32.025, -80.990},
            {32.005, -80.860}}),
      Road("US-17", "US 17", "U",
           {{31.930, -81.290}, {32.000, -81.200}, {32.075, -81.095}, {32.120, -81.090}, {32.250, -81.030}}),
      Road("SR-21", "SR 21", "S",
           {{32.085, -81.115}, {32.125, -81.160}, {32.180, -81.195}, {32.300, -81.240}}),
      Road("SR-307", "SR 307 Dean Forest Rd", "S", {{32.030, -81.200}, {32.085, -81.195}, {32.140, -81.170}}),
      Road("SR-204", "SR 204 Abercorn St", "S",
           {{32.070, -81.095}, {32.000, -81.110}, {31.960, -81.190}, {31.930, -81.280}})};
  data.Roads["local"] = {Road("l-brampton", "Brampton Rd", "M", {{32.118, -81.140}, {32.110, -81.118}}),
                         Road("l-grange", "Grange Rd", "M", {{32.150, -81.200}, {32.156, -81.175}})};
  // The keys are matched against the call's kind argument, and each feature repeats its layer's
  // key as its own kind, so both have to change together. The bridge is the one feature with
  // severity Fail.
  data.RoadLayers["bridge"] = {
      Spot("NBI-13-0510", "bridge", "Louisville Rd under CSX \u00b7 13' 2\"", RoadSeverity::Fail,
           {32.0795, -81.1190},
           {{"Clearance", "13' 2\""}, {"Carries", "CSX main line"}, {"Route", "Louisville Rd"}})};
  // A layer with no features still gets an entry. Its reply reads the same as the one for an
  // unknown kind: an empty list.
  data.RoadLayers["truck_network"] = {};
  data.RoadLayers["hazmat"] = {};
  data.RoadLayers["rail_crossing"] = {Spot("FRA-634512K", "rail_crossing", "Dean Forest Rd \u00d7 CSX",
                                           RoadSeverity::None, {32.1120, -81.1930},
                                           {{"Railroad", "CSX"}, {"Warning", "Gates"}})};
  data.RoadLayers["truck_parking"] = {Spot("TP-POOLER", "truck_parking", "Pilot Travel Center, Pooler",
                                           RoadSeverity::None, {32.1030, -81.2360}, {{"Spaces", "96"}})};
  data.RoadLayers["weigh_station"] = {Spot("WS-I95-SB", "weigh_station",
                                           "I-95 southbound scales, Bryan County", RoadSeverity::None,
                                           {31.9600, -81.2780}, {{"Direction", "Southbound"}})};
}

// Answers an operation by the text of one argument, with `otherwise` for a value it has no answer for.
void AnswerByArgument(test_support::ScriptedInstall& install, const application::RelayOperation& operation,
                      const std::string& argument, std::map<std::string, std::string> answers,
                      std::string otherwise) {
  // The closure takes over the map and the fallback, so the caller's strings need not outlive this
  // call.
  install.OnCall(operation.Module, operation.Port, operation.Method,
                 [argument, answers = std::move(answers),
                  otherwise = std::move(otherwise)](const base::JsonValue& call) {
                   const base::JsonValue* args = call.Find("args");
                   const base::JsonValue* value = args ? args->Find(argument) : nullptr;
                   // A call without args, without the argument, or with a value that is not a
                   // string ends up at end(), just like a text that is not in the map. All of them
                   // get the fallback with status 200, never a fault.
                   const auto found = value && value->Kind() == base::JsonValueKind::String
                                          ? answers.find(std::string(value->GetString()))
                                          : answers.end();
                   return test_support::Reply{200, found == answers.end() ? otherwise : found->second};
                 });
}

}  // namespace

// The three builders write to separate members, so their order does not matter. Each must run only
// once, because several members are appended to and a second run would double them.
HaulvaneMapData HaulvaneMapData::Sample() {
  HaulvaneMapData data;
  BuildArea(data);
  BuildPins(data);
  BuildGeography(data);
  return data;
}

// Whatever the handlers need is serialized or copied here, so the data may be destroyed once this
// returns.
void ScriptHaulvaneMap(test_support::ScriptedInstall& install, const HaulvaneMapData& data) {
  namespace op = operations;
  AnswerHaulvane(install, op::CityQueriesList, HaulvaneReply(std::optional(data.Cities)));
  AnswerHaulvane(install, op::ServiceAreaQueriesList, HaulvaneReply(std::optional(data.Area)));
  AnswerHaulvane(install, op::ServiceAreaQueriesAnchors, HaulvaneReply(MapRows(data.Anchors)));
  AnswerHaulvane(install, op::ServiceAreaQueriesReach, HaulvaneReply(std::optional(data.Reach)));
  AnswerHaulvane(install, op::ServiceAreaQueriesPreview, HaulvaneReply(std::optional(data.Preview)));

  // The directory finds places by their identifiers one call at a time; search and the box give them all.
  const auto& findOp = op::ServiceAreaCitiesFind;
  // This is the one handler that serializes at call time, since the result depends on a list of
  // identifiers. It keeps its own copy of the directory.
  install.OnCall(
      findOp.Module, findOp.Port, findOp.Method, [cities = data.Directory](const base::JsonValue& call) {
        std::vector<ServiceAreaCity> found;
        const base::JsonValue* args = call.Find("args");
        const base::JsonValue* ids = args ? args->Find("placeGeoids") : nullptr;
        // Results follow the order of the identifiers asked for, not that of the directory. An
        // unknown identifier or one that is not a string is skipped, and one asked for twice comes
        // back twice. Without an array the reply is an empty list.
        if (ids && ids->Kind() == base::JsonValueKind::Array)
          for (const auto& id : ids->Items())
            for (const auto& city : cities)
              if (id.Kind() == base::JsonValueKind::String && city.PlaceGeoid == std::string(id.GetString()))
                found.push_back(city);
        return test_support::Reply{200, HaulvaneReply(MapRows(found))};
      });
  AnswerHaulvane(install, op::ServiceAreaCitiesSearch, HaulvaneReply(MapRows(data.Directory)));
  AnswerHaulvane(install, op::ServiceAreaCitiesInBox, HaulvaneReply(MapRows(data.Directory)));
  AnswerHaulvane(install, op::ServiceAreaCitiesMarkets, HaulvaneReply(MapRows(data.Markets)));
  AnswerHaulvane(install, op::ServiceAreaCitiesStates, HaulvaneReply(MapTexts(data.States)));
  std::map<std::string, std::string> counties;
  // Each state's list becomes a finished reply body, so the handler only has to look up a string
  // by the state code.
  for (const auto& [state, list] : data.Counties) counties[state] = HaulvaneReply(MapRows(list));
  AnswerByArgument(install, op::ServiceAreaCitiesCounties, "state", std::move(counties),
                   HaulvaneReply(MapRows(std::vector<ServiceAreaCounty>{})));

  AnswerHaulvane(install, op::MapQueriesReach, HaulvaneReply(std::optional(data.MapReach)));
  AnswerHaulvane(install, op::MapQueriesPins, HaulvaneReply(std::optional(data.Pins)));
  // The wire map is built from pairs of code and list. BuildPins keeps one entry per code, so no
  // key is repeated here.
  std::vector<std::pair<std::string, base::wire::RecordList<modules::haulvane::ZoneHolding>>> holdings;
  for (const auto& [code, list] : data.Holdings) holdings.emplace_back(code, MapRows(list));
  AnswerHaulvane(install, op::MapQueriesZoneHoldings,
                 HaulvaneReply(base::wire::MakeMap<base::wire::RecordList<modules::haulvane::ZoneHolding>>(
                     std::move(holdings))));
  // The shapes from here to the buildings are answered whole, whatever the call asks for, so a
  // narrow map view receives the same features as a wide one.
  AnswerHaulvane(install, op::MapQueriesStates, HaulvaneReply(MapRows(data.StateShapes)));
  AnswerHaulvane(install, op::MapQueriesCounties, HaulvaneReply(MapRows(data.CountyShapes)));
  AnswerHaulvane(install, op::MapQueriesZctas, HaulvaneReply(MapRows(data.Zctas)));
  AnswerHaulvane(install, op::MapQueriesWater, HaulvaneReply(MapRows(data.Water)));
  AnswerHaulvane(install, op::MapQueriesBuildings, HaulvaneReply(MapRows(data.Buildings)));
  // Roads and road layers are prepared like the counties, with one finished body per key and an
  // empty list for any other text.
  std::map<std::string, std::string> roads;
  for (const auto& [roadClass, list] : data.Roads) roads[roadClass] = HaulvaneReply(MapRows(list));
  AnswerByArgument(install, op::MapQueriesRoads, "roadClass", std::move(roads),
                   HaulvaneReply(MapRows(HaulvaneMapData::Features{})));
  std::map<std::string, std::string> layers;
  for (const auto& [kind, list] : data.RoadLayers) layers[kind] = HaulvaneReply(MapRows(list));
  AnswerByArgument(install, op::MapQueriesRoadLayer, "kind", std::move(layers),
                   HaulvaneReply(MapRows(std::vector<RoadFeature>{})));
}

}  // namespace haulvane_test
