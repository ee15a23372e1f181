#pragma once

#include <cstdint>

#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::haulvane {

// The answer to raising one draft invoice in Accounting from charge lines.
struct BillingOutcome {
  QX_WIRE_RECORD(BillingOutcome);
  QX_MEMBER(base::wire::NullableText, InvoiceId);
  QX_MEMBER(std::int32_t, Count) = 0;  // charge lines invoiced
  QX_MEMBER(base::Decimal, Net);
  QX_MEMBER(base::wire::List<base::wire::NullableText>, Records);  // where the invoiced charges came from
  QX_MEMBER(base::wire::NullableText, Refusal);
  QX_COMPUTED(Raised);

  // An invoice and no refusal; an invoice id beside a refusal is not raised.
  bool Raised() const { return InvoiceId.has_value() && !Refusal.has_value(); }
};

}  // namespace modules::haulvane

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::haulvane::BillingOutcome);
