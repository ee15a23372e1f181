// The six road layers' cards, side by side: each layer gives its kind, its label chain, its candidate
// rows and its severity, and one builder makes the feature.
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/EnumText.h"
#include "base/NumberFormat.h"
#include "base/Text.h"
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

// Only null counts as missing in a label chain: an empty text is a label.
NullableText FirstLabelNotNull(std::initializer_list<NullableText> labels) {
  for (const NullableText& label : labels)
    if (label) return label;
  // Reached only when the whole chain is null; the feature then has a null label, which a chain
  // ending in a literal or a PrefixedId text rules out.
  return std::nullopt;
}

// Works for a layer record that has Id, Bounds and GeometryJson members, which are copied over
// unchanged. The rows may view temporaries made in the caller's argument list: those live until
// the call's full expression ends, and Fields has copied the texts by then.
template <class Layer>
RoadFeature BuildRoadFeature(const Layer& layer, const char* kind, std::initializer_list<NullableText> labels,
                             std::initializer_list<RoadFeatureRow> rows, RoadSeverity severity) {
  // Designated initializers must follow the order in which RoadFeature declares its members, so
  // reordering that record means reordering these.
  return RoadFeature{.Id = layer.Id,
                     .Kind = kind,
                     .Label = FirstLabelNotNull(labels),
                     .Fields = LowBridge::Fields(std::span(rows.begin(), rows.size())),
                     .Severity = severity,
                     .Bounds = layer.Bounds,
                     .GeometryJson = layer.GeometryJson};
}

// A null class inside the list keeps its place as an empty text: "3", null, "8" becomes "3, , 8".
NullableText JoinedClasses(const base::wire::List<NullableText>& classes) {
  // Null rather than an empty text, so the row is dropped; it also guards front() below, which
  // needs at least one element.
  if (!classes || classes->empty()) return std::nullopt;
  std::string joined = base::wire::TextOf(classes->front());
  for (std::size_t i = 1; i < classes->size(); ++i) joined += ", " + base::wire::TextOf((*classes)[i]);
  return joined;
}

// A row views the record's own text; null stays null.
std::optional<std::string_view> RoadRowValue(const NullableText& text) {
  // The view is valid only while the text passed in lives, so a computed text must be a named
  // local or a temporary of the same full expression as the build.
  return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

// A missing part counts as empty.
NullableText PrefixedId(const char* prefix, const NullableText& text) {
  return std::string(prefix) + base::wire::TextOf(text);
}

}  // namespace

base::wire::RecordList<RoadFeatureField> LowBridge::Fields(std::span<const RoadFeatureRow> rows) {
  // The list's elements are nullable, but every one added here holds a field.
  std::vector<std::optional<RoadFeatureField>> kept;
  kept.reserve(rows.size());
  // Label and value are copied into owned strings, so the finished card no longer depends on the
  // texts the rows viewed.
  for (const RoadFeatureRow& row : rows)
    if (row.Value && !base::IsBlank(*row.Value))
      kept.emplace_back(RoadFeatureField{
          .Label = std::string(row.Label), .Value = std::string(*row.Value), .Mono = row.Mono});
  return base::wire::MakeList(std::move(kept));
}

// Graded on the exact feet, not on the printed inches. A record left at the default clearance of 0
// ft grades Fail.
RoadSeverity LowBridge::Severity() const {
  return Clearance::Grade(ClearanceUnderFt);
}

RoadFeature LowBridge::Feature() const {
  // Both forms are shown: 13.5 ft gives 13' 6" (13.50 ft). The text is a named local because the
  // row below only views it.
  const std::string clearance =
      Clearance::FeetAndInches(ClearanceUnderFt) + " (" + base::Format(ClearanceUnderFt, "0.00") + " ft)";
  return BuildRoadFeature(*this, "bridge", {FacilityCarried, StructureNumber},
                          {{"Clearance", clearance},
                           {"Under", RoadRowValue(FeatureIntersected)},
                           {"Route", RoadRowValue(Route)},
                           {"Structure", RoadRowValue(StructureNumber), true},
                           {"Posting", RoadRowValue(Posting)}},
                          Severity());
}

RoadFeature HazmatRoute::Feature() const {
  // The second label is never null, so an unnamed route with RouteId 12 is labelled "Hazmat route
  // 12". The joined classes are a temporary that lasts until the feature is built.
  return BuildRoadFeature(*this, "hazmat", {RouteName, PrefixedId("Hazmat route ", RouteId)},
                          {{"Designation", base::ToLowerInvariant(base::EnumToString(Designation))},
                           {"Classes", RoadRowValue(JoinedClasses(Classes)), true},
                           {"Jurisdiction", RoadRowValue(Jurisdiction)}},
                          Severity());
}

RoadFeature TruckNetworkSegment::Feature() const {
  // Any value other than NationalNetwork reads "state reported".
  const char* network =
      Designation == TruckNetworkDesignation::NationalNetwork ? "national network" : "state reported";
  return BuildRoadFeature(
      *this, "truck_network", {Route, LocalName, Id},
      {{"Network", network}, {"Name", RoadRowValue(LocalName)}, {"Basis", RoadRowValue(DesignationLabel)}},
      RoadSeverity::None);
}

RoadFeature RailCrossing::Feature() const {
  // Tests whether the value is recorded before reading it: true gives "public", false gives
  // "private", and none leaves the Type row out.
  const NullableText type = Public ? NullableText(*Public ? "public" : "private") : std::nullopt;
  return BuildRoadFeature(*this, "rail_crossing", {Street, PrefixedId("Crossing ", CrossingId)},
                          {{"Status", Open ? "open" : "closed"},
                           {"Type", RoadRowValue(type)},
                           {"Warning", RoadRowValue(WarningDevice)},
                           {"Railroad", RoadRowValue(Railroad)},
                           {"Crossing", RoadRowValue(CrossingId), true}},
                          RoadSeverity::None);
}

RoadFeature TruckParking::Feature() const {
  // Tests presence, not the number, so a recorded 0 still gets its row while an unrecorded count
  // gets none.
  const NullableText spaces = Spaces ? NullableText(base::Format(*Spaces)) : std::nullopt;
  return BuildRoadFeature(*this, "truck_parking", {Name, HighwayRoute, "Truck parking"},
                          {{"Spaces", RoadRowValue(spaces)},
                           {"Highway", RoadRowValue(HighwayRoute)},
                           {"Mile post", RoadRowValue(MilePost)}},
                          RoadSeverity::None);
}

RoadFeature WeighStation::Feature() const {
  // The text of the Kind row, not the feature's own Kind, which is "weigh_station" for both sorts.
  // Any value other than Enforcement reads "weigh-in-motion".
  const char* kind = Kind == WeighStationKind::Enforcement ? "enforcement" : "weigh-in-motion";
  return BuildRoadFeature(*this, "weigh_station", {Name, Roadway, Id},
                          {{"Kind", kind},
                           {"Roadway", RoadRowValue(Roadway)},
                           {"Direction", RoadRowValue(Direction)},
                           {"Type", RoadRowValue(StationType)}},
                          RoadSeverity::None);
}

}  // namespace modules::haulvane
