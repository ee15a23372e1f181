#pragma once

#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

struct RateEndpoint;

using EndpointNameMap = base::wire::Map<base::wire::NullableText>;

// Display names of the ports, terminals and zones that rate end points refer to, each keyed by the end
// point's reference exactly as the install sends it.
struct RateEndpointNames {
  QX_WIRE_RECORD(RateEndpointNames);
  QX_MEMBER(EndpointNameMap, Ports);
  QX_MEMBER(EndpointNameMap, Terminals);
  QX_MEMBER(EndpointNameMap, Zones);

  // The text an end point is shown under: a port, terminal or zone by the name held for its reference
  // (ordinal lookup; the reference itself when none is held), a city as "Ref, State" (the reference
  // alone without a state), a site and any other type by its reference. A name held as null and a
  // reference of none read as empty text.
  std::string Label(const RateEndpoint& end) const;
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::RateEndpointNames);
