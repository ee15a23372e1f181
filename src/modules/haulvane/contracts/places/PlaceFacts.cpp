/*
 * Turns a place into the texts a list shows and tests it against a filter, keeping no state
 * between calls. KindOf picks a kind from a catalogue entry's function flags, KindLabel words a
 * kind, and Summary falls back on that wording.
 */
#include "modules/haulvane/contracts/places/PlaceFacts.h"

#include "base/EnumText.h"
#include "base/Exceptions.h"
#include "base/Text.h"
#include "modules/haulvane/contracts/ListFilter.h"

namespace modules::haulvane {

using base::wire::TextOf;

std::string PlaceFacts::KindLabel(PlaceKind kind) {
  switch (kind) {
    case PlaceKind::Seaport:
      return "Seaport";
    case PlaceKind::InlandCity:
      return "Inland city";
    case PlaceKind::RailTerminal:
      return "Rail terminal";
    case PlaceKind::InlandDepot:
      return "Inland depot";
  }
  // The enum is open, so a value outside the four cases can arrive and ends here.
  return base::EnumToString(kind);
}

PlaceKind PlaceFacts::KindOf(LocodeFunctions functions) {
  // Flags can be combined, so the order of the tests decides: Port and Rail together (3) give
  // Seaport.
  if (HasFlag(functions, LocodeFunctions::Port)) return PlaceKind::Seaport;
  if (HasFlag(functions, LocodeFunctions::Rail)) return PlaceKind::RailTerminal;
  if (HasFlag(functions, LocodeFunctions::Multimodal)) return PlaceKind::InlandDepot;
  return PlaceKind::InlandCity;
}

std::string PlaceFacts::TerminalCell(const Place* place, std::int32_t count) {
  base::ThrowIfNull(place, "place");
  return std::to_string(count);  // the invariant culture's "-" for a negative count
}

std::string PlaceFacts::Summary(const Place* place, std::int32_t terminals) {
  base::ThrowIfNull(place, "place");
  const std::string tail =
      terminals == 1 ? "1 terminal here." : std::to_string(terminals) + " terminals here.";
  // An authority of blanks alone trims to empty, so a seaport with no terminals reads "Seaport. 0
  // terminals here."
  std::string lead = base::Trim(TextOf(place->Authority));
  if (lead.empty()) lead = KindLabel(place->Kind);
  return lead + ". " + tail;
}

bool PlaceFacts::Matches(const Place* place, const base::wire::NullableText& query) {
  base::ThrowIfNull(place, "place");
  return ListFilter(query).AnyContains(
      {TextOf(place->Locode), TextOf(place->Name), TextOf(place->Authority), TextOf(place->Country)});
}

}  // namespace modules::haulvane
