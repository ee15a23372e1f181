#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// One market (a CBSA) offered while a market rule is drafted.
struct ServiceAreaMarket {
  QX_WIRE_RECORD(ServiceAreaMarket);
  QX_MEMBER(base::wire::NullableText, Cbsa);
  QX_MEMBER(base::wire::NullableText, Title);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ServiceAreaMarket);
