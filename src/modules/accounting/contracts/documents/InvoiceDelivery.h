#pragma once

#include "base/DateTimeOffset.h"
#include "base/wire/Record.h"
#include "base/wire/TimeKinds.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// The last delivery attempt of an invoice.
struct InvoiceDelivery {
  QX_WIRE_RECORD(InvoiceDelivery);
  QX_MEMBER(base::DateTimeOffset, At);
  QX_MEMBER(base::wire::NullableText, To);      // the address it was sent to
  QX_MEMBER(bool, Accepted) = false;            // the delivery channel took it
  QX_MEMBER(base::wire::NullableText, Detail);  // the channel's own words
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::InvoiceDelivery);
