#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/documents/InvoiceSendRefusal.h"

namespace modules::accounting {

// The result of sending several invoices at once: the numbers sent and the ones refused.
struct InvoiceBulkSendResult {
  QX_WIRE_RECORD(InvoiceBulkSendResult);
  QX_MEMBER(base::wire::List<base::wire::NullableText>, Sent);
  QX_MEMBER(base::wire::RecordList<InvoiceSendRefusal>, Refused);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::InvoiceBulkSendResult);
