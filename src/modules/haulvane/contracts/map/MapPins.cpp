/*
 * Tells whether the map has a pin to show and supplies the shared empty value.
 */
#include "modules/haulvane/contracts/map/MapPins.h"

namespace modules::haulvane {

namespace {

template <class T>
bool HasPins(const base::wire::List<T>& list) {
  return list && !list->empty();
}

}  // namespace

bool MapPins::Any() const {
  return HasPins(Ports) || HasPins(Terminals) || HasPins(Cities);
}

const MapPins& MapPins::Empty() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid; Any is false for it.
  static const MapPins empty{.Ports = base::wire::EmptyList<std::optional<PortPin>>(),
                             .Terminals = base::wire::EmptyList<std::optional<TerminalPin>>(),
                             .Cities = base::wire::EmptyList<std::optional<CityPin>>(),
                             .Notes = base::wire::EmptyList<base::wire::NullableText>()};
  return empty;
}

}  // namespace modules::haulvane
