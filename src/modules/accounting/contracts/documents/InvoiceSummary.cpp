/*
 * Derives an invoice's status text, judging lateness against the caller's date rather than a
 * clock.
 */
#include "modules/accounting/contracts/documents/InvoiceSummary.h"

namespace modules::accounting {

std::string InvoiceSummary::Chip(const base::DateOnly& today) const {
  // The comparison is strict, so a sent invoice due today still reads as sent.
  if (Status == InvoiceStatus::Sent && Due < today) return "Overdue";
  std::string chip;
  base::wire::ValueKind<InvoiceStatus>::Text(chip, Status);
  return chip;
}

}  // namespace modules::accounting
