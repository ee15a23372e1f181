#pragma once

#include "base/DateOnly.h"
#include "base/Decimal.h"
#include "base/wire/Record.h"
#include "base/wire/TimeKinds.h"
#include "base/wire/Types.h"
#include "modules/accounting/contracts/settlement/SettlementKind.h"

namespace modules::accounting {

// One amount of a receipt, payment or offset applied to a document, or to one line of it.
struct Allocation {
  QX_WIRE_RECORD(Allocation);
  QX_MEMBER(base::wire::NullableText, Id);
  QX_MEMBER(base::wire::NullableText, SettlementId);
  QX_MEMBER(SettlementKind, Kind) = SettlementKind::Receipt;
  QX_MEMBER(base::wire::NullableText, DocumentId);
  // None: the allocation settles the document as a whole.
  QX_MEMBER(base::wire::NullableText, LineId);
  QX_MEMBER(base::Decimal, Amount);
  QX_MEMBER(base::DateOnly, At);
  QX_COMPUTED(IsDocumentLevel);

  bool IsDocumentLevel() const { return !LineId.has_value(); }
};

}  // namespace modules::accounting

// Member tables compiled once, in this library's WireRecords.cpp.
QX_WIRE_DESCRIBED_ONCE(modules::accounting::Allocation);
