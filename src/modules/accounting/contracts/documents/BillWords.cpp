/*
 * Maps each bill status and kind to its display words through a switch per enum.
 */
#include "modules/accounting/contracts/documents/BillWords.h"

#include <cstdint>

namespace modules::accounting {

std::string BillWords::Of(BillStatus status) {
  switch (status) {
    case BillStatus::ToApprove:
      return "To approve";
    case BillStatus::Approved:
      return "Approved";
    case BillStatus::Scheduled:
      return "Scheduled";
    case BillStatus::Paid:
      return "Paid";
  }
  // Reached only by a number with no case above, so 7 reads "7". Without a default label,
  // compilers can warn when a new member lacks a case.
  return std::to_string(static_cast<std::int32_t>(status));
}

std::string BillWords::Of(BillKind kind) {
  switch (kind) {
    case BillKind::Invoice:
      return "Invoice";
    case BillKind::Credit:
      return "Credit note";
    case BillKind::Expense:
      return "Expense";
  }
  return std::to_string(static_cast<std::int32_t>(kind));
}

}  // namespace modules::accounting
