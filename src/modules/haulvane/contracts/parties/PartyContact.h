#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// A contact of an organisation, offered when a party's contact is picked.
struct PartyContact {
  QX_WIRE_RECORD(PartyContact);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, Name);
  QX_MEMBER(base::wire::NullableText, Title);
  QX_MEMBER(base::wire::NullableText, Phone);
  QX_MEMBER(base::wire::NullableText, Email);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::PartyContact);
