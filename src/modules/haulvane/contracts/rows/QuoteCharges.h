#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/haulvane/contracts/charges/Charge.h"

namespace modules::haulvane {

// The charge lines of one quote: its own, and those that belonged to it and were moved on to another
// record. The quote editor's charges tab shows both.
struct QuoteCharges {
  QX_WIRE_RECORD(QuoteCharges);
  QX_MEMBER(base::wire::RecordList<Charge>, Own);
  QX_MEMBER(base::wire::RecordList<Charge>, MovedAway);
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::QuoteCharges);
