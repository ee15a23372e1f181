#pragma once

#include "base/wire/Record.h"
#include "modules/administration/contracts/PlatformAdminWireTypes.h"

namespace modules::administration {

// A postal address of the company profile.
struct AddressView {
  QX_WIRE_RECORD(AddressView);
  QX_MEMBER(NullableText, Street);
  QX_MEMBER(NullableText, City);
  QX_MEMBER(NullableText, State);
  QX_MEMBER(NullableText, Zip);
  QX_MEMBER(NullableText, Country);
};

}  // namespace modules::administration

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::administration::AddressView);
