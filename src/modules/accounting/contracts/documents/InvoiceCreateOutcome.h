#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/documents/InvoiceDetail.h"

namespace modules::accounting {

// The result of creating or updating a draft invoice: the stored draft, or the refusal sentence.
struct InvoiceCreateOutcome {
  QX_WIRE_RECORD(InvoiceCreateOutcome);
  QX_MEMBER(std::optional<InvoiceDetail>, Created);
  QX_MEMBER(base::wire::NullableText, Refusal);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::InvoiceCreateOutcome);
