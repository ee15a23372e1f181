#pragma once

#include <cstdint>
#include <string>

#include "base/wire/Types.h"
#include "modules/haulvane/contracts/places/LocodeFunctions.h"
#include "modules/haulvane/contracts/places/Place.h"
#include "modules/haulvane/contracts/places/PlaceKind.h"

namespace modules::haulvane {

// What the Ports list shows of a place: its kind's label, its terminal cell, its summary line and its
// text filter. A null place is refused naming "place".
class PlaceFacts {
 public:
  // "Seaport", "Inland city", "Rail terminal", "Inland depot"; any other value its number.
  static std::string KindLabel(PlaceKind kind);
  // A catalogue entry's kind by its functions, Port before Rail before Multimodal; none is an inland city.
  static PlaceKind KindOf(LocodeFunctions functions);
  static std::string TerminalCell(const Place* place, std::int32_t count);
  // "Port of Los Angeles. 3 terminals here." or, without an authority, the kind's label leads.
  static std::string Summary(const Place* place, std::int32_t terminals);
  // Locode, name, authority or country contains the trimmed query.
  static bool Matches(const Place* place, const base::wire::NullableText& query);
};

}  // namespace modules::haulvane
