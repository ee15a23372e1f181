#pragma once

#include <cstdint>
#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/zones/Zone.h"
#include "modules/haulvane/contracts/zones/ZoneMembership.h"

namespace modules::haulvane {

// One row of the zones list.
struct ZoneRow {
  QX_WIRE_RECORD(ZoneRow);
  QX_MEMBER(std::optional<haulvane::Zone>, Zone);
  QX_MEMBER(base::wire::RecordList<ZoneMembership>, Codes);  // as the install lists them, closed ones too
  QX_MEMBER(std::int32_t, Lanes) = 0;                        // lanes that name the zone
  QX_COMPUTED(OpenCodes);

  // A plain count of Codes, closed memberships included; codes that arrived null count 0.
  std::int32_t OpenCodes() const { return Codes ? static_cast<std::int32_t>(Codes->size()) : 0; }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ZoneRow);
