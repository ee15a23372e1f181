#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/parties/ContactAffiliation.h"
#include "modules/haulvane/contracts/parties/ContactNomination.h"
#include "modules/haulvane/contracts/parties/ContactSummary.h"
#include "modules/haulvane/contracts/parties/OrganizationSummary.h"

namespace modules::haulvane {

// One row of the contacts view: a contact at one organisation, so a person acting for several has
// several rows.
struct ContactRow {
  QX_WIRE_RECORD(ContactRow);
  QX_MEMBER(std::optional<ContactSummary>, Contact);
  QX_MEMBER(std::optional<ContactAffiliation>, At);
  QX_MEMBER(std::optional<OrganizationSummary>, Organization);  // none when the install does not know it
  QX_MEMBER(base::wire::RecordList<ContactNomination>, Nominations);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ContactRow);
