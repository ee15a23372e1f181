#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/documents/InvoiceDelivery.h"
#include "modules/accounting/contracts/documents/InvoiceSummary.h"
#include "modules/accounting/contracts/settlement/DocumentLine.h"

namespace modules::accounting {

// An opened invoice: its head, its lines in order and its last delivery (none if never sent).
struct InvoiceDetail {
  QX_WIRE_RECORD(InvoiceDetail);
  QX_MEMBER(std::optional<InvoiceSummary>, Summary);
  QX_MEMBER(base::wire::RecordList<DocumentLine>, Lines);
  QX_MEMBER(std::optional<InvoiceDelivery>, Delivery, SetWhileBuilt());
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::InvoiceDetail);
