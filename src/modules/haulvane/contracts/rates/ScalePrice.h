#pragma once

#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// The amount of a container-scale price for one container size.
struct ScalePrice {
  QX_WIRE_RECORD(ScalePrice);
  QX_MEMBER(base::wire::NullableText, Equipment);
  QX_MEMBER(base::Decimal, Amount);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::ScalePrice);
