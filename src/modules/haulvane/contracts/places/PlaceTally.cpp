/*
 * Counts a list of places by kind in one pass.
 */
#include "modules/haulvane/contracts/places/PlaceTally.h"

#include "base/Exceptions.h"

namespace modules::haulvane {

PlaceTally PlaceTally::Of(const base::wire::RecordList<Place>& places) {
  base::ThrowIfNull(places, "places");
  PlaceTally tally;
  // Taken from the size, not the loop, which skips empty entries: a seaport, an inland city and a
  // null give InList 3, Seaports 1.
  tally.InList = static_cast<std::int32_t>(places->size());
  for (const std::optional<Place>& place : *places) {
    if (!place) continue;
    if (place->Kind == PlaceKind::Seaport) ++tally.Seaports;
    if (place->Kind == PlaceKind::RailTerminal) ++tally.Rail;
    if (place->Kind == PlaceKind::InlandDepot) ++tally.Depots;
  }
  return tally;
}

}  // namespace modules::haulvane
