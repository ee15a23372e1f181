#pragma once

#include <string>

#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/TimeKinds.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/documents/InvoiceStatus.h"

namespace modules::accounting {

// One invoice as a roster row, and the head of an opened invoice.
struct InvoiceSummary {
  QX_WIRE_RECORD(InvoiceSummary);
  QX_MEMBER(base::wire::NullableText, Number);    // names the invoice in every command
  QX_MEMBER(base::wire::NullableText, Customer);  // the customer organization's id
  QX_MEMBER(base::DateOnly, Issued);
  QX_MEMBER(base::DateOnly, Due);
  QX_MEMBER(base::Decimal, Amount);
  QX_MEMBER(base::Decimal, Outstanding);  // what remains to be paid
  QX_MEMBER(InvoiceStatus, Status) = InvoiceStatus::Draft;
  // The customer's display name; one that arrives null or not at all reads empty.
  QX_MEMBER(std::string, CustomerName, SetWhileBuilt().NullKeepsDefault());
  QX_COMPUTED(CustomerLabel);

  // The name when it has any length (spaces count), else the customer's id.
  std::string CustomerLabel() const {
    return CustomerName.empty() ? base::wire::TextOf(Customer) : CustomerName;
  }
  // "Overdue" for a sent invoice due before today; otherwise the status's name (its digits for a
  // status without one). A draft or paid invoice is never overdue.
  std::string Chip(const base::DateOnly& today) const;
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::InvoiceSummary);
