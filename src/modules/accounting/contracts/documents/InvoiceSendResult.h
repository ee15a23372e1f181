#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "modules/accounting/contracts/documents/DeliveryOutcome.h"
#include "modules/accounting/contracts/documents/InvoiceDetail.h"

namespace modules::accounting {

// The result of sending one invoice: the invoice after the attempt, with its delivery, and the outcome.
struct InvoiceSendResult {
  QX_WIRE_RECORD(InvoiceSendResult);
  QX_MEMBER(std::optional<InvoiceDetail>, Invoice);
  QX_MEMBER(std::optional<DeliveryOutcome>, Outcome);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::InvoiceSendResult);
