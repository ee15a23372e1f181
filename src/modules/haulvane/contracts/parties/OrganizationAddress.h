#pragma once

#include <string>

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// An organisation's registered address; any part may be empty, and a missing one reads empty.
struct OrganizationAddress {
  QX_WIRE_RECORD(OrganizationAddress);
  QX_MEMBER(base::wire::NullableText, Line1, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, Line2, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, City, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, State, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, PostalCode, WhenMissing(std::string())) = std::string();
  QX_MEMBER(base::wire::NullableText, Country, WhenMissing(std::string())) = std::string();
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::OrganizationAddress);
