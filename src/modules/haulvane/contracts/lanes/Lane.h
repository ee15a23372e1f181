#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/lanes/LaneDestinationKind.h"

namespace modules::haulvane {

// A named, coded route: from a terminal of a port to a facility or into a zone. The code identifies it.
struct Lane {
  QX_WIRE_RECORD(Lane);
  QX_MEMBER(base::wire::NullableText, Code);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(base::wire::NullableText, PortLocode);
  QX_MEMBER(base::wire::NullableText, OriginTerminalId);  // empty when none is set
  QX_MEMBER(LaneDestinationKind, DestinationKind) = LaneDestinationKind::Facility;
  // A terminal id for a facility, the zone's reference for a zone.
  QX_MEMBER(base::wire::NullableText, DestinationRef);
  QX_MEMBER(std::optional<std::int32_t>, Miles);
  QX_COMPUTED(ServiceType);

  // "CY" (container yard) to a facility, "SD" (store door) for any other kind.
  std::string ServiceType() const { return DestinationKind == LaneDestinationKind::Facility ? "CY" : "SD"; }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::Lane);
