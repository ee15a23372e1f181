#pragma once

#include "base/wire/Record.h"
#include "base/wire/Types.h"

namespace modules::accounting {

// One invoice a bulk send did not send, with the sentence saying why.
struct InvoiceSendRefusal {
  QX_WIRE_RECORD(InvoiceSendRefusal);
  QX_MEMBER(base::wire::NullableText, Number);
  QX_MEMBER(base::wire::NullableText, Why);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::InvoiceSendRefusal);
