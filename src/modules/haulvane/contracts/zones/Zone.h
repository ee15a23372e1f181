#pragma once

#include <optional>
#include <string>

#include "base/DateOnly.h"
#include "base/wire/Record.h"
#include "base/wire/TimeKinds.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/zones/ZoneKind.h"

namespace modules::haulvane {

// A named set of postal codes that lanes and rates point at.
struct Zone {
  QX_WIRE_RECORD(Zone);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(ZoneKind, Kind, WhenMissing(ZoneKind::Zone)) = ZoneKind::Zone;
  QX_MEMBER(base::wire::NullableText, LinkedPlaceId);  // the place the zone is linked to, if any
  QX_MEMBER(std::optional<base::DateOnly>, Created);
  QX_MEMBER(base::wire::NullableText, Basis, WhenMissing(std::string())) = std::string();  // as stored
  QX_COMPUTED(IsFallback);

  // The install's floor: it stands for everything no other zone covers.
  bool IsFallback() const { return Kind == ZoneKind::Fallback; }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::Zone);
