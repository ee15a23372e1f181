#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// One organisation a contact acts for.
struct ContactAffiliation {
  QX_WIRE_RECORD(ContactAffiliation);
  QX_MEMBER(base::wire::NullableText, OrganizationId);
  QX_MEMBER(base::wire::NullableText, OrganizationName);
  QX_MEMBER(base::wire::NullableText, Role);  // free text; may be empty
  QX_MEMBER(bool, IsPrimary) = false;         // the organisation's primary contact
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ContactAffiliation);
