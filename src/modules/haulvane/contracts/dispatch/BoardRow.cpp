/*
 * Builds the row's display texts from its own members on each call; the trip's number is its
 * stored Seq, not a count made here.
 */
#include "modules/haulvane/contracts/dispatch/BoardRow.h"

namespace modules::haulvane {

base::wire::NullableText BoardRow::TripOf() const {
  if (!Current || !Current->Trip) return std::nullopt;
  return "Trip " + std::to_string(Current->Trip->Seq) + " of " + std::to_string(TripCount);
}

std::string BoardRow::DriverLine() const {
  if (Held()) return "held \xE2\x80\x94 cannot dispatch";
  return DriverName ? *DriverName : "no driver";
}

}  // namespace modules::haulvane
