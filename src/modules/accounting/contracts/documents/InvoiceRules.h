#pragma once

#include <optional>
#include <string_view>

#include "base/DateOnly.h"
#include "modules/accounting/contracts/documents/ActionState.h"
#include "modules/accounting/contracts/documents/InvoiceSummary.h"

namespace modules::accounting {

// The invoice life cycle as the pages ask it before offering a command, and the due date that payment
// terms give. The install still decides every command.
class InvoiceRules {
 public:
  static ActionState EditState(const InvoiceSummary& invoice);
  // A sent invoice may be sent again.
  static ActionState SendState(const InvoiceSummary& invoice);
  // Without an invoice a payment may be recorded; otherwise only on what is outstanding, never on a
  // void invoice.
  static ActionState RecordPaymentState(const InvoiceSummary* invoice);
  static ActionState VoidState(const InvoiceSummary& invoice);
  static ActionState DeleteState(const InvoiceSummary& invoice);
  // "Due on receipt" (the issue date), "End of month" (its last day) or "Net N" (N days on, N at least 0),
  // letter case ignored and the text trimmed; none for any other text, and for a date past 31 December
  // 9999.
  static std::optional<base::DateOnly> DueOn(std::string_view terms, const base::DateOnly& issued);
};

}  // namespace modules::accounting
