/*
 * Compares the map records, describes their members for the wire and renders them as text. Each
 * Wire method holds the single description of its type, and ToString prints from that same
 * description, so a member left out of the list is missing from the text too.
 */
#include "application/relay/GeometryRecords.h"

#include <cmath>

#include "base/RoundTrip.h"
#include "base/wire/Kinds.h"
#include "base/wire/Member.h"

namespace application {

// A plain == is false for two NaNs, which would make a box with a NaN edge unequal to its own
// copy. GeometryFeature's defaulted comparison relies on this through Bounds.
static bool SameNumber(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

bool GeoBounds::operator==(const GeoBounds& other) const {
  return SameNumber(West, other.West) && SameNumber(South, other.South) && SameNumber(East, other.East) &&
         SameNumber(North, other.North);
}

const base::wire::RecordType<GeoBounds>& GeoBounds::Wire() {
  // Built on the first call, once even when threads race, and kept until the program ends, so
  // callers may hold the reference.
  static const base::wire::RecordType<GeoBounds> type(
      "GeoBounds",
      {base::wire::Member("West", &GeoBounds::West), base::wire::Member("South", &GeoBounds::South),
       base::wire::Member("East", &GeoBounds::East), base::wire::Member("North", &GeoBounds::North)});
  return type;
}

std::string GeoBounds::ToString() const {
  return Wire().Text(*this);
}

const base::wire::RecordType<GeometryFeature>& GeometryFeature::Wire() {
  // The quoted names are separate from the C++ fields: renaming a field does not change its name
  // here.
  static const base::wire::RecordType<GeometryFeature> type(
      "GeometryFeature",
      {base::wire::Member("Id", &GeometryFeature::Id), base::wire::Member("Name", &GeometryFeature::Name),
       base::wire::Member("Bounds", &GeometryFeature::Bounds),
       base::wire::Member("GeometryJson", &GeometryFeature::GeometryJson),
       base::wire::Member("PropertiesJson", &GeometryFeature::PropertiesJson)});
  return type;
}

std::string GeometryFeature::ToString() const {
  return Wire().Text(*this);
}

}  // namespace application
