#pragma once

#include <cstdint>
#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/drivers/HaulvaneDriver.h"
#include "modules/haulvane/contracts/lines/ShippingLine.h"
#include "modules/haulvane/contracts/parties/ContactRecord.h"
#include "modules/haulvane/contracts/parties/OrganizationSummary.h"
#include "modules/haulvane/contracts/terminals/Terminal.h"

namespace modules::haulvane {

// One row of the haulage module's organisations view: the organisation with what the haulage records
// know of it.
struct OrganizationRow {
  QX_WIRE_RECORD(OrganizationRow);
  QX_MEMBER(std::optional<OrganizationSummary>, Organization);
  QX_MEMBER(base::wire::List<base::wire::NullableText>,
            Classes);                                        // haulage classes, as the install names them
  QX_MEMBER(base::wire::RecordList<ContactRecord>, People);  // each with all its affiliations
  QX_MEMBER(std::optional<ShippingLine>, Line);              // when it is a steamship line
  QX_MEMBER(std::int32_t, LineTerminals) = 0;                // terminals that line calls at
  QX_MEMBER(base::wire::RecordList<Terminal>, Operated);     // terminals it operates; may be none
  QX_MEMBER(std::optional<HaulvaneDriver>, Driver);          // when it is a driver
  QX_COMPUTED(OperatedTerminals);

  // Operated, or the shared empty list when it is none.
  base::wire::RecordList<Terminal> OperatedTerminals() const {
    return Operated ? Operated : base::wire::EmptyList<std::optional<Terminal>>();
  }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::OrganizationRow);
