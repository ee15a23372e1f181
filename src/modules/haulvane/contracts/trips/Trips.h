#pragma once

#include <optional>
#include <span>
#include <string>

#include "modules/haulvane/contracts/trips/Trip.h"

namespace modules::haulvane {

// What every page says of trips: their type labels and an order's current trip.
class Trips {
 public:
  // "Pull from terminal", "Deliver to consignee", "Empty return", "Rail haulvane"; any other number its
  // digits.
  static std::string Label(TripType type);
  // The pending trip with the lowest Seq, the earlier one on a tie; nothing when none is pending. Null
  // elements of a list read from the wire are passed over.
  static std::optional<Trip> Current(std::span<const std::optional<Trip>> trips);
};

}  // namespace modules::haulvane
