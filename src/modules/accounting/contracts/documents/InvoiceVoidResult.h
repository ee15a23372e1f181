#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/documents/InvoiceDetail.h"

namespace modules::accounting {

// The result of voiding an invoice: the invoice afterwards, voided or unchanged, and the refusal
// sentence when it was not voided.
struct InvoiceVoidResult {
  QX_WIRE_RECORD(InvoiceVoidResult);
  QX_MEMBER(std::optional<InvoiceDetail>, Invoice);
  QX_MEMBER(base::wire::NullableText, Refusal);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::InvoiceVoidResult);
