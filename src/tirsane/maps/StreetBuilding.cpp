/*
 * Builds the text form of a building, giving its ring as a point count and a height of none as
 * empty text.
 */
#include "tirsane/maps/StreetBuilding.h"

#include "base/NumberFormat.h"
#include "base/RecordText.h"

namespace tirsane::maps {

std::string StreetBuilding::ToString() const {
  return base::RecordText("StreetBuilding")
      .Add("Id", Id)
      .Add("Ring", std::to_string(Ring.size()) + " points")
      .Add("HeightMetres", HeightMetres ? base::Format(*HeightMetres) : "")
      .Add("Label", Label)
      .Build();
}

}  // namespace tirsane::maps
