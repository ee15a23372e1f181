#pragma once

#include <optional>

#include "base/wire/Record.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/documents/BillSummary.h"
#include "modules/accounting/contracts/settlement/DocumentLine.h"

namespace modules::accounting {

// An opened bill: its head and its lines in order.
struct BillDetail {
  QX_WIRE_RECORD(BillDetail);
  QX_MEMBER(std::optional<BillSummary>, Summary);
  QX_MEMBER(base::wire::RecordList<DocumentLine>, Lines);
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::BillDetail);
