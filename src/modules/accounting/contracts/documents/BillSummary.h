#pragma once

#include <string>

#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/TimeKinds.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/documents/BillKind.h"
#include "modules/accounting/contracts/documents/BillStatus.h"

namespace modules::accounting {

// One bill as a roster row, and the head of an opened bill.
struct BillSummary {
  QX_WIRE_RECORD(BillSummary);
  QX_MEMBER(base::wire::NullableText, Number);
  QX_MEMBER(base::wire::NullableText, Vendor);  // the vendor organization's id
  QX_MEMBER(base::DateOnly, Due);
  QX_MEMBER(base::Decimal, Amount);
  QX_MEMBER(BillStatus, Status) = BillStatus::ToApprove;
  QX_MEMBER(BillKind, Kind) = BillKind::Invoice;
  QX_MEMBER(bool, HasDocument) = false;  // the vendor's document is attached
  // The vendor's display name; one that arrives null or not at all reads empty.
  QX_MEMBER(std::string, VendorName, SetWhileBuilt().NullKeepsDefault());
  QX_COMPUTED(VendorLabel);
  QX_COMPUTED(CanApprove);
  QX_COMPUTED(CanSchedule);

  std::string VendorLabel() const { return VendorName.empty() ? base::wire::TextOf(Vendor) : VendorName; }
  // A bill without its document cannot be approved.
  bool CanApprove() const { return Status == BillStatus::ToApprove && HasDocument; }
  bool CanSchedule() const { return Status == BillStatus::Approved; }
  // "in 2 days", "tomorrow", "today", "1 day late", "10 days late", whatever the status.
  std::string DueIn(const base::DateOnly& today) const;
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::BillSummary);
