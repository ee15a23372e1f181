#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// A record on which a contact is named as a party, and the role it is named under.
struct ContactNomination {
  QX_WIRE_RECORD(ContactNomination);
  QX_MEMBER(base::wire::NullableText, Record);
  QX_MEMBER(base::wire::NullableText, Role);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ContactNomination);
