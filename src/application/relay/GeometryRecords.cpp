#include "application/relay/GeometryRecords.h"

#include <cmath>

#include "base/RecordText.h"
#include "base/RoundTrip.h"

namespace application {

static bool SameNumber(double a, double b) {
  return a == b || (std::isnan(a) && std::isnan(b));
}

bool GeoBounds::operator==(const GeoBounds& other) const {
  return SameNumber(West, other.West) && SameNumber(South, other.South) && SameNumber(East, other.East) &&
         SameNumber(North, other.North);
}

std::string GeoBounds::ToString() const {
  return base::RecordText("GeoBounds")
      .Add("West", base::FormatRoundTrip(West))
      .Add("South", base::FormatRoundTrip(South))
      .Add("East", base::FormatRoundTrip(East))
      .Add("North", base::FormatRoundTrip(North))
      .Build();
}

std::string GeometryFeature::ToString() const {
  return base::RecordText("GeometryFeature")
      .Add("Id", Id)
      .Add("Name", Name)
      .Add("Bounds", Bounds.ToString())
      .Add("GeometryJson", GeometryJson)
      .Add("PropertiesJson", PropertiesJson)
      .Build();
}

}  // namespace application
