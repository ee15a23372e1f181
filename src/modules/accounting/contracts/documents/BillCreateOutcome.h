#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/documents/BillDetail.h"

namespace modules::accounting {

// The result of creating a bill: the stored bill, or the refusal sentence.
struct BillCreateOutcome {
  QX_WIRE_RECORD(BillCreateOutcome);
  QX_MEMBER(std::optional<BillDetail>, Created);
  QX_MEMBER(base::wire::NullableText, Refusal);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::BillCreateOutcome);
