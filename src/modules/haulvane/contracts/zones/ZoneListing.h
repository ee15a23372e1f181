#pragma once

#include <cstdint>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/zones/ZoneRow.h"

namespace modules::haulvane {

// The zones list as the install answers it.
struct ZoneListing {
  QX_WIRE_RECORD(ZoneListing);
  QX_MEMBER(base::wire::RecordList<ZoneRow>, Rows);
  QX_MEMBER(std::int32_t, HeldCodes) = 0;                                   // postal codes some zone holds
  QX_MEMBER(base::wire::List<base::wire::NullableText>, OverlappingCodes);  // held by more than one zone
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ZoneListing);
