#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/parties/ContactAffiliation.h"
#include "modules/haulvane/contracts/parties/ContactSummary.h"

namespace modules::haulvane {

// A contact with every organisation it acts for.
struct ContactRecord {
  QX_WIRE_RECORD(ContactRecord);
  QX_MEMBER(std::optional<ContactSummary>, Contact);
  QX_MEMBER(base::wire::RecordList<ContactAffiliation>, ActsFor);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ContactRecord);
