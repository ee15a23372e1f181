#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// A contact's link to one organization.
struct ContactLink {
  QX_WIRE_RECORD(ContactLink);
  QX_MEMBER(base::wire::NullableText, OrganizationId);
  QX_MEMBER(base::wire::NullableText, OrganizationName);
  QX_MEMBER(base::wire::NullableText, Role);  // free text, not a role kind
  QX_MEMBER(bool, IsPrimary) = false;         // the organization's primary contact
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::ContactLink);
