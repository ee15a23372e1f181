/*
 * Equality and readable text for a chart point.
 */
#include "tirsane/charts/ChartPoint.h"

#include <cmath>

#include "base/NumberFormat.h"

namespace tirsane::charts {
namespace {

// NaN is unequal to itself under ==, hence the second test.
bool SameNumber(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

}  // namespace

bool ChartPoint::operator==(const ChartPoint& other) const {
  return SameNumber(X, other.X) && SameNumber(Y, other.Y) && Label == other.Label;
}

// A missing label prints the same as an empty one.
std::string ChartPoint::ToString() const {
  return "ChartPoint { X = " + base::Format(X) + ", Y = " + base::Format(Y) +
         ", Label = " + Label.value_or("") + " }";
}

}  // namespace tirsane::charts
