/*
 * Gives a trip type its display label and finds the current trip in one pass over a list that need
 * not be sorted by Seq.
 */
#include "modules/haulvane/contracts/trips/Trips.h"

#include "base/EnumText.h"

namespace modules::haulvane {

std::string Trips::Label(TripType type) {
  switch (type) {
    case TripType::PullFromTerminal:
      return "Pull from terminal";
    case TripType::DeliverToConsignee:
      return "Deliver to consignee";
    case TripType::EmptyReturn:
      return "Empty return";
    case TripType::RailHaulvane:
      return "Rail haulvane";
  }
  // Reached by a number outside the declared members.
  return base::EnumToString(type);
}

std::optional<Trip> Trips::Current(std::span<const std::optional<Trip>> trips) {
  const Trip* current = nullptr;
  // The strict < keeps the first of equals: pending trips with Seq 3, 2, 2 yield the second
  // element.
  for (const std::optional<Trip>& trip : trips)
    if (trip && trip->Status == TripStatus::Pending && (!current || trip->Seq < current->Seq))
      current = &*trip;
  if (!current) return std::nullopt;
  return *current;
}

}  // namespace modules::haulvane
