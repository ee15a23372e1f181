#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// One postal code offered while a zone's codes are picked, with the other zones that hold it.
struct ZonePickRow {
  QX_WIRE_RECORD(ZonePickRow);
  QX_MEMBER(base::wire::NullableText, State);
  QX_MEMBER(base::wire::NullableText, City);
  QX_MEMBER(base::wire::NullableText, County);
  QX_MEMBER(base::wire::NullableText, Code);
  QX_MEMBER(base::wire::List<base::wire::NullableText>, OtherHolders);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ZonePickRow);
