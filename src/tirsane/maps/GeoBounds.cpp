/*
 * Builds, grows, compares and prints longitude and latitude boxes held as four edges. A box can be
 * gathered by starting from Empty and calling Including on each result in turn, since Including
 * returns a new box and leaves its own unchanged. Edges are compared as plain numbers.
 */
#include "tirsane/maps/GeoBounds.h"

#include <cmath>
#include <limits>

#include "base/RecordText.h"
#include "base/RoundTrip.h"

namespace tirsane::maps {
namespace {

// Min and max that let NaN through and order the zeros, as the bounds promise.
double Least(double a, double b) {
  // With std::min a NaN would win or lose by argument order, so it is tested first. As -0.0 ==
  // 0.0, the sign bit picks -0.0 here, whichever side it is on.
  if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<double>::quiet_NaN();
  if (a == b) return std::signbit(a) ? a : b;
  return a < b ? a : b;
}

double Greatest(double a, double b) {
  if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<double>::quiet_NaN();
  if (a == b) return std::signbit(a) ? b : a;
  return a > b ? a : b;
}

}  // namespace

bool GeoBounds::operator==(const GeoBounds& other) const {
  return GeoPoint::SameCoordinate(West, other.West) && GeoPoint::SameCoordinate(South, other.South) &&
         GeoPoint::SameCoordinate(East, other.East) && GeoPoint::SameCoordinate(North, other.North);
}

GeoBounds GeoBounds::At(const GeoPoint& point) {
  return {point.Longitude, point.Latitude, point.Longitude, point.Latitude};
}

GeoBounds GeoBounds::Empty() {
  // West lies above East and South above North, so no point fits inside.
  constexpr double infinity = std::numeric_limits<double>::infinity();
  return {infinity, infinity, -infinity, -infinity};
}

bool GeoBounds::Intersects(const GeoBounds& other) const {
  // Touching counts below: boxes that end and start at longitude 10 intersect if their latitudes
  // meet.
  if (IsEmpty() || other.IsEmpty()) return false;
  return other.West <= East && other.East >= West && other.South <= North && other.North >= South;
}

GeoBounds GeoBounds::Including(const GeoPoint& point) const {
  if (IsEmpty()) return At(point);
  return {Least(West, point.Longitude), Least(South, point.Latitude), Greatest(East, point.Longitude),
          Greatest(North, point.Latitude)};
}

std::string GeoBounds::ToString() const {
  return base::RecordText("GeoBounds")
      .Add("West", base::FormatRoundTrip(West))
      .Add("South", base::FormatRoundTrip(South))
      .Add("East", base::FormatRoundTrip(East))
      .Add("North", base::FormatRoundTrip(North))
      .Add("IsEmpty", IsEmpty())
      .Add("Center", Center().ToString())
      .Build();
}

}  // namespace tirsane::maps
