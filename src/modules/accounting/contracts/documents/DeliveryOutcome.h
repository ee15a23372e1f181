#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// What the delivery channel said when one invoice was handed to it.
struct DeliveryOutcome {
  QX_WIRE_RECORD(DeliveryOutcome);
  QX_MEMBER(bool, Accepted) = false;
  QX_MEMBER(base::wire::NullableText, Detail);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::DeliveryOutcome);
